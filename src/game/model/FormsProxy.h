#pragma once

#include "game/model/GameViewObjectsProxy.h"
#include "game/model/vo/ScreenRequests.h"

#include <memory>
#include <optional>
#include <string_view>

namespace game {

class IForm;

/// Makes the screens and sends each through the gate. When the screen on display is asked for again, as at a restart,
/// the new instance is never shown: it only stands for the old one, so forms are removed by their layout's name.
class FormsProxy : public GameViewObjectsProxy {
public:
    static constexpr std::string_view NAME = "FormsProxy";

    /// Makes the form, unbuilt, and starts the change to it.
    void createViewObject(ViewClass formClass, const std::optional<FormParams>& data = std::nullopt);

    /// Puts the form in front of everything, which builds it.
    void addFormToField(const std::shared_ptr<IForm>& form);
    /// With `removeFromDic`, what is destroyed is the registered form of this one's class.
    void removeFormFromField(IForm& form, bool removeFromDic = true);

    /// The form of this one's class on the game container, or null.
    static std::shared_ptr<IForm> getSameFormIfExistsOnStage(const IForm& form);
    static bool isFormExistsOnStage(const IForm& form) { return getSameFormIfExistsOnStage(form) != nullptr; }
    bool isFormExists(const IForm& form) const { return arrForms.contains(&form); }

    /// Centres the form on the game container, if it asks for that.
    static void centerIfWanted(IForm& form);

    /// The forms on the stage.
    SafeList<IForm> arrForms;
    /// Set as soon as the form is asked for, before the gate shows it.
    std::shared_ptr<IForm> lastCreatedForm;
    /// True from a request until the gate's swap. Nothing answers a press meanwhile.
    bool isChangingScreen = false;
};

} // namespace game
