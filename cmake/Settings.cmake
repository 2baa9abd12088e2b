# What a publisher fills in, for instance:  cmake --preset web -DZARNHOLT_PARTNER_DOMAIN=games.example
# Each is empty by default, and empty switches its service off: a default build never touches the network.

macro(zarnholt_setting field option description)
  set(ZARNHOLT_${option} "" CACHE STRING ${description})
  string(APPEND assignments "    settings.${field} = R\"~(${ZARNHOLT_${option}})~\";\n")
endmacro()

# Writes the source of Settings::fromBuild().
function(zarnholt_write_settings template output)
  set(assignments "")
  zarnholt_setting(assetServer ASSET_SERVER "Base address of the games list and the promo file")
  zarnholt_setting(analyticsServer ANALYTICS_SERVER "Address that takes analytics events")
  zarnholt_setting(analyticsAccount ANALYTICS_ACCOUNT "Account under which analytics events are sent")
  zarnholt_setting(appStoreId APP_STORE_ID "The game's id in the App Store")
  zarnholt_setting(appStoreGameLink APP_STORE_GAME_LINK "The game's page on the App Store")
  zarnholt_setting(appStorePublisherLink APP_STORE_PUBLISHER_LINK "The publisher's page on the App Store")
  zarnholt_setting(googlePlayGameLink GOOGLE_PLAY_GAME_LINK "The game's page on Google Play")
  zarnholt_setting(googlePlayPublisherLink GOOGLE_PLAY_PUBLISHER_LINK "The publisher's page on Google Play")
  zarnholt_setting(partnerDomain PARTNER_DOMAIN "Domain of the partner portal")
  zarnholt_setting(partnerWalkthroughLink PARTNER_WALKTHROUGH_LINK "The partner portal's walkthrough page")
  zarnholt_setting(portalPackage PORTAL_PACKAGE "Dotted path of the page's object that holds the portal client")
  zarnholt_setting(leaderboardKey LEADERBOARD_KEY "The portal's leaderboard key")

  set(ZARNHOLT_MEDAL_CODES "" CACHE STRING "The portal's sixteen medal codes, in order, separated by semicolons")
  list(LENGTH ZARNHOLT_MEDAL_CODES count)
  if(NOT count EQUAL 0 AND NOT count EQUAL 16)
    message(FATAL_ERROR "ZARNHOLT_MEDAL_CODES holds ${count} codes; there are 16 medals.")
  endif()
  list(JOIN ZARNHOLT_MEDAL_CODES "\", \"" codes)
  string(APPEND assignments "    settings.medalCodes = {\"${codes}\"};\n")

  configure_file(${template} ${output} @ONLY)
endfunction()
