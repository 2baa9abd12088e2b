/*
 * Defines the messages that the parts of the game send each other: the structs are the bodies, and
 * each Notification constant ties a name to one body type. An object's creation is usually
 * described twice, by a request struct and by an Add struct that pairs the finished object with
 * its data. Shared pointers in a body keep their objects alive as long as the message exists,
 * while raw pointers own nothing. Null pointers, empty optionals, UNSET and NONE mark what the
 * sender left out. The bodies are plain aggregates, so the order of their fields matters to anyone
 * who fills them by position.
 */
#pragma once

// Every notification of the game, each with the type of its body. A "create_" request goes to a command, which has
// the kind's proxy make the object; the proxy's "add_" follow-up carries the object, and the request under `d`, to the
// mediator that sets it up. Catalogue records travel as plain pointers: they last for the whole run.

#include "game/Engine.h"
#include "game/ViewClass.h"
#include "game/model/data/SoundIDS.h"
#include "game/model/vo/ScreenRequests.h"
#include "game/model/vo/ShotParams.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

// Declarations are enough here because the bodies hold these types only through pointers. A
// shared_ptr can be copied and destroyed while its type is incomplete, but code that calls into
// the object needs the real header.
class GameParticle;
class Gate;
class IAfterHitEffect;
class IAfterMagicEffect;
class IComponent;
class IDebris;
class IDecor;
class IExplosion;
class IForm;
class IFullen;
class IHealthBar;
class IMagic;
class IMessage;
class IPopUp;
class IResource;
class IResourceTF;
class IRoofTower;
class IShell;
class IShootEffects;
class ISubUnit;
class ITower;
class ITowerMenu;
class IUnit;
class IViewElement;
class Tile;
class TimerSectors;
class Zarnholt;
// Records with plain data. The bodies below refer to them by pointer to const, so a receiver can
// read a record but not change it for others.
struct AfterHitEffectVO;
struct AfterMagicEffectVO;
struct DebrisVO;
struct DecorVO;
struct ExplosionVO;
struct FullenVO;
struct MagicsVO;
struct ResourceVO;
struct ShellVO;
struct ShootEffectsVO;
struct TowerVO;
struct UnitVO;

// Flow of the game

struct Preinitialization {
    std::string id; ///< "Slot1" to "Slot3"
    bool isLoaded = false;
    int gold = 0;
    // The defaults describe the slot pick, so code that leaves a level has to set this explicitly.
    bool destroy = false; ///< a level is being left; without it, the slot was just picked in the menu
    bool quickExit = false;
};
struct ResetGame {
    ViewClass form;
    bool res = false;
    bool quickExit = false;
};
struct NextLevel {
    int stLen = 0;
};
// Both fields are strings, so a swapped pair still compiles: the level comes first, the slot
// second.
struct StartLevel {
    std::string lvl;
    std::string slotId;
};

// The template argument is the type of the body, and empty brackets mean that there is none. The
// pointer here is raw and passes no ownership.
inline constexpr Notification<Zarnholt*> STURTUP{"sturtup"};
inline constexpr Notification<double> TIMER_TICK{"timer_tick"}; ///< seconds since the last frame
inline constexpr Notification<Preinitialization> PREINITIALIZATION{"preinitialization"};
inline constexpr Notification<StartLevel> START_LEVEL{"start_level"};
inline constexpr Notification<> START_GAME{"start_game"};
// Carries the same FormParams that CREATE_FORM accepts, so the parameters can be passed on without
// conversion.
inline constexpr Notification<FormParams> STOP_GAME{"stop_game"};
inline constexpr Notification<ResetGame> RESET_GAME{"reset_game"};
inline constexpr Notification<NextLevel> NEXT_LEVEL{"next_level"};
inline constexpr Notification<> RETURN_TO_MAIN_MENU{"return_to_main_menu"};
inline constexpr Notification<> MAIN_MENU{"main_menu"};
inline constexpr Notification<> CREATE_GAME{"create_game"};
inline constexpr Notification<> CLEAR_GAME{"clear_game"};
inline constexpr Notification<> QUICK_EXIT{"quick_exit"};
// Here and in the next lines the bool answers the remark behind it: true means that the level was
// built anew, false that it was not.
inline constexpr Notification<bool> AFTER_RESET{"after_reset"}; ///< the level was built anew
inline constexpr Notification<bool> PAUSE_GAME{"pause_game"};   ///< pause the tweens too
inline constexpr Notification<> RESUME_GAME{"resume_game"};
// The two flags are not opposites of one another. This one says whether the tick stops, the next
// one whether play goes on, so each needs its own decision at the call.
inline constexpr Notification<bool> BLOCK_GAME{"block_game"};       ///< stop the tick
inline constexpr Notification<bool> UN_BLOCK_GAME{"un_block_game"}; ///< return to play

// Screens

struct CreateGate {
    // Both forms have the same type, so only the order tells them apart: the one that leaves, then
    // the one that comes. Holding both keeps the old form alive while the gate is at work.
    std::shared_ptr<IForm> oldForm;
    std::shared_ptr<IForm> newForm;
    // An empty optional is not the same as default parameters: it says that there is nothing to
    // post as STOP_GAME.
    std::optional<FormParams> params;
};
struct AddGate {
    std::shared_ptr<Gate> t;
    CreateGate d;
};
struct AddForm {
    std::shared_ptr<IForm> form;
    std::optional<FormParams> params;
};
struct DestroyForm {
    std::shared_ptr<IForm> form;
    // True unless stated, so a sender that wants the form to stay registered must pass false.
    bool removeFromDic = true;
};
struct CreateBlackScreen {
    bool pause = false;
    // Optional because 0 is a valid alpha and could not also mean "not given".
    std::optional<double> alpha;
};

/// A class alone leaves the level untouched; with parameters, the gate posts them as STOP_GAME.
using CreateForm = std::variant<ViewClass, FormParams>;

// The body is a variant, so a receiver has to ask which alternative it holds; std::get on the
// wrong one throws.
inline constexpr Notification<CreateForm> CREATE_FORM{"create_form"};
inline constexpr Notification<DestroyForm> DESTROY_FORM{"destroy_form"};
inline constexpr Notification<AddForm> ADD_TO_STAGE_FORM{"add_to_stage_form"};
inline constexpr Notification<std::shared_ptr<IForm>> REMOVE_FROM_STAGE_FORM{"remove_from_stage_form"};
inline constexpr Notification<CreateGate> CREATE_GATE{"create_gate"};
inline constexpr Notification<AddGate> ADD_GATE_TO_STAGE{"add_gate_to_stage"};
inline constexpr Notification<CreateBlackScreen> CREATE_BLACK_SCREEN{"create_black_screen"};
inline constexpr Notification<> REMOVE_BLACK_SCREEN{"remove_black_screen"};

// Components and pop-ups

using CreateUIComponent = std::variant<ViewClass, ComponentRequest>;
struct AddUIComponent {
    std::shared_ptr<IComponent> c;
    // Stays empty when the request was a class alone, since there is then no ComponentRequest to
    // hand on.
    std::optional<ComponentRequest> d;
};
struct ShowPopUp {
    ViewClass p;
    std::optional<std::string> m;
    // Either callback may be left empty. Calling an empty std::function throws
    // std::bad_function_call, so test it first.
    std::function<void()> fok;
    std::function<void()> fno;
};
// Repeats the text and the callbacks of ShowPopUp field by field instead of nesting the request
// under `d`. A field added there must be added here too, or it is lost on the way.
struct AddPopUp {
    std::shared_ptr<IPopUp> p;
    std::optional<std::string> m;
    std::function<void()> fok;
    std::function<void()> fno;
};

inline constexpr Notification<CreateUIComponent> CREATE_UI_COMPONENT{"create_ui_component"};
inline constexpr Notification<AddUIComponent> ADD_UI_COMPONENT_TO_STAGE{"add_ui_component_to_stage"};
// This and the next two have the same body type, so the compiler does not notice when one is used
// in place of another.
inline constexpr Notification<std::shared_ptr<IComponent>> DESTROY_UI_COMPONENT{"destroy_ui_component"};
inline constexpr Notification<std::shared_ptr<IComponent>> REMOVE_UI_COMPONENT_FROM_STAGE{
    "remove_ui_component_from_stage"};
inline constexpr Notification<std::shared_ptr<IComponent>> FORE_REMOVE_COMPONENT{"fore_remove_component"};
inline constexpr Notification<bool> REMOVE_SAVE_SLOTS{"remove_save_slots"}; ///< at once, without the closing tween
inline constexpr Notification<ShowPopUp> SHOW_POPUP{"show_pop_up"};
inline constexpr Notification<AddPopUp> ADD_TO_STAGE_POP_UP{"add_to_stage_pop_up"};
// Names a class and not an object, so the sender needs no pointer to the pop-up that is showing.
inline constexpr Notification<ViewClass> HIDE_POPUP{"hide_pop_up"};

// Panel counters

struct ChangeResourceInPanel {
    std::string id;
    int count = 0;
    // With 100 on the panel and a count of 25, true leads to 125 and false to 25. False is the
    // default, so a gain sent without the flag replaces the total.
    bool add = false; ///< `count` is a gain; otherwise it is the new total
    std::optional<Point> p;
};
// Carries both numbers, so a receiver need not remember the old total: 25 earned on top of 100
// arrives as value 125 and sc 25.
struct UpdatedResource {
    std::string id;
    int value = 0; ///< the new total
    int sc = 0;    ///< what was earned
};
struct UpdatedTf {
    std::string id;
    int valueA = 0;
    int valueB = 0;
};
struct SetScoreProgress {
    std::string resId;
    // The text field itself is shared, not its text, so the receiver can write into the one on
    // display and keep hold of it.
    std::shared_ptr<TextField> tf;
};
struct SetAmountMinMaxTf {
    std::shared_ptr<TextField> tf;
};

inline constexpr Notification<ChangeResourceInPanel> CHANGE_RESOURCE_IN_PANEL{"change_resource_in_panel"};
inline constexpr Notification<UpdatedResource> UPDATED_RESOURCE{"updated_resource"};
inline constexpr Notification<UpdatedTf> UPDATED_TF{"updated_tf"};
inline constexpr Notification<SetScoreProgress> SET_SCORE_PROGRESS{"set_score_progress"};
inline constexpr Notification<SetAmountMinMaxTf> SET_AMOUNT_MIN_MAX_TF{"set_amount_min_max_tf"};
inline constexpr Notification<> SET_SIMPLE_TF{"set_simple_tf"};
inline constexpr Notification<> SET_MAIN_TOWER_HEALTH_BAR{"set_main_tower_health_bar"};

// Towers and roofs

struct CreateTower {
    // The class and the id are separate fields, and nothing in the struct checks that they belong
    // together or that the record matches them.
    ViewClass cl;
    std::string id;
    std::optional<Point> sp; ///< where it flies back to when it is refused
    const TowerVO* towerVo = nullptr;
};
struct AddTower {
    std::shared_ptr<ITower> t;
    // The whole request is copied, so the point to fly back to is still known after the tower has
    // been made.
    CreateTower d;
};
struct StartTowerData {
    std::string id;
    // Not owned. The tile must outlive the handling of the message, and null means that none was
    // given.
    Tile* tile = nullptr;
    const TowerVO* towerVo = nullptr;
    int upLvl = 0;
};
struct AddStartTower {
    std::shared_ptr<ITower> t;
    StartTowerData d;
};
struct AddTowerOnField {
    std::shared_ptr<ITower> tower;
    Tile* tile = nullptr;
    bool add = false; ///< a start tower, placed at once
};
struct TweeningTower {
    std::shared_ptr<ITower> t;
    Point p;
};
struct TweeningTowersDelay {
    // The vector is a copy, so later changes to the sender's list do not show here, but its
    // entries are the same tower objects.
    std::vector<std::shared_ptr<ITower>> vtowers;
    double delay = 0;
};
struct HitTower {
    std::shared_ptr<ITower> t;
    double d = 0; ///< the damage
};
// Wraps a single pointer so that AddRoofTower keeps the usual pair of object and data.
// CREATE_ROOFTOWER itself sends the bare tower.
struct RoofTowerData {
    std::shared_ptr<ITower> t;
};
struct AddRoofTower {
    std::shared_ptr<IRoofTower> r;
    RoofTowerData d;
};
struct CreateTowerMenu {
    std::shared_ptr<ITower> st;
    bool disable = false;
};
struct AddTowerMenu {
    std::shared_ptr<ITowerMenu> t;
    CreateTowerMenu d;
};

inline constexpr Notification<CreateTower> CREATE_TOWER{"create_tower"};
inline constexpr Notification<AddTower> ADD_TOWER_TO_STAGE{"add_tower_to_stage"};
inline constexpr Notification<> CREATE_START_TOWERS{"create_start_towers"};
inline constexpr Notification<AddStartTower> ADD_START_TOWERS{"add_start_towers"};
inline constexpr Notification<AddTowerOnField> ADD_TOWER_ON_FIELD{"add_tower_on_field"};
inline constexpr Notification<std::shared_ptr<IViewElement>> START_DRAG_VIEW_ELEMENT{"start_drag_view_element"};
inline constexpr Notification<std::shared_ptr<ITower>> RETURN_TOWER_TO_PANEL{"return_tower_to_panel"};
inline constexpr Notification<TweeningTower> TWEENING_TOWER{"tweening_tower"};
// The text is not simply the constant in lower case: it has "tower" in the singular here, and the
// next one reads "tweening_down_finish". Search for both spellings when tracing a message.
inline constexpr Notification<TweeningTowersDelay> TWEENING_TOWERS_DELAY{"tweening_tower_delay"};
inline constexpr Notification<std::shared_ptr<ITower>> TWEENING_TOWER_FINISH{"tweening_down_finish"};
inline constexpr Notification<HitTower> HIT_TOWER{"hit_tower"};
inline constexpr Notification<std::shared_ptr<ITower>> UPGRADE_TOWER{"upgrade_tower"};
// Has the same body as REMOVE_TOWER_FROM_STAGE and nearly the same name, yet they are two
// messages; a listener to one does not receive the other.
inline constexpr Notification<std::shared_ptr<ITower>> REMOVE_TOWER_FROM{"remove_tower_from"};
inline constexpr Notification<std::shared_ptr<ITower>> REMOVE_TOWER_FROM_STAGE{"remove_tower_from_stage"};
inline constexpr Notification<> REMOVE_ALL_TOWERS{"remove_all_towers"};
inline constexpr Notification<std::shared_ptr<ITower>> CREATE_ROOFTOWER{"create_rooftower"};
inline constexpr Notification<AddRoofTower> ADD_ROOFTOWER_ON_FIELD{"add_rooftower_on_field"};
inline constexpr Notification<> CREATE_ROOFTOWERS_START{"create_rooftowers_start"};
inline constexpr Notification<> SHOW_ROOFS{"show_roofs"};
inline constexpr Notification<> HIDE_ROOFS{"hide_roofs"};
inline constexpr Notification<CreateTowerMenu> CREATE_TOWER_MENU{"create_tower_menu"};
inline constexpr Notification<AddTowerMenu> ADD_TOWER_MENU_ON_FIELD{"add_tower_menu_on_field"};
inline constexpr Notification<bool> REMOVE_TOWER_MENU{"remove_tower_menu"}; ///< at once, without the closing tween

// Units and riders

struct CreateUnit {
    ViewClass cl;
    std::string id;
    std::optional<Point> sp;
    const UnitVO* unitVo = nullptr;
    Side from = Side::NONE;
    std::shared_ptr<IViewElement> biElement; ///< the tower that brings it out
};
// What remains of CreateUnit once the object exists: the class is gone, having served to make it.
// The order also changes, with the bringing element now before the record, and `bielement` is
// spelled in lower case, so copy by name and not by position.
struct UnitData {
    std::string id;
    std::shared_ptr<IViewElement> bielement;
    const UnitVO* unitVo = nullptr;
    std::optional<Point> sp;
    Side from = Side::NONE;
};
struct AddUnit {
    std::shared_ptr<IUnit> t;
    UnitData d;
};
struct CreateSubUnit {
    ViewClass cl;
    std::string id;
    const UnitVO* unitVo = nullptr;
    // Typed as a unit, where CreateUnit accepts any view element, so a tower cannot be passed as
    // the carrier by mistake.
    std::shared_ptr<IUnit> biElement; ///< the carrier
};
struct SubUnitData {
    std::string id;
    const UnitVO* unitVo = nullptr;
    std::shared_ptr<IUnit> bielement;
};
struct AddSubUnit {
    std::shared_ptr<ISubUnit> t;
    SubUnitData d;
};
struct AddWaveUnits {
    // The waves travel by value, so a receiver may change or consume its own list without touching
    // the sender's.
    std::vector<Wave> arr;
    double delay = 0;
};
struct CreateHealthBar {
    ViewClass cl;
    std::shared_ptr<IViewElement> bielement;
};
struct AddHealthBar {
    std::shared_ptr<IHealthBar> h;
    // Keeps the complete request, class included, so the bar still knows the element it belongs
    // to.
    CreateHealthBar d;
};

inline constexpr Notification<> START_WAVES{"start_waves"};
inline constexpr Notification<> CREATE_UNITS_WAVES{"create_units_waves"};
inline constexpr Notification<AddWaveUnits> ADD_WAVE_UNITS_TO_STAGE{"add_wave_units_to_stage"};
inline constexpr Notification<CreateUnit> CREATE_UNIT{"create_unit"};
inline constexpr Notification<AddUnit> ADD_UNIT_TO_STAGE{"add_unit_to_stage"};
// Holds no coordinates. The receiver has to read the position from the unit, and so sees its state
// at the time of handling.
inline constexpr Notification<std::shared_ptr<IUnit>> CHANGE_UNIT_POSITION{"change_unit_position"};
inline constexpr Notification<> RETURN_UNIT_ATACK{"return_unit_atack"};
inline constexpr Notification<std::shared_ptr<IUnit>> REMOVE_UNIT_FROM_STAGE{"remove_unit_from_stage"};
inline constexpr Notification<> REMOVE_ALL_UNITS{"remove_all_units"};
inline constexpr Notification<CreateSubUnit> CREATE_SUB_UNIT{"create_sub_unit"};
inline constexpr Notification<AddSubUnit> ADD_SUB_UNIT_ON_FIELD{"add_sub_unit_on_field"};
inline constexpr Notification<CreateHealthBar> CREATE_HEALTH_BAR{"create_health_bar"};
inline constexpr Notification<AddHealthBar> ADD_HEALTH_BAR{"add_health_bar"};

// Blows, shells and explosions

struct CreateMeleeAtack {
    std::shared_ptr<IViewElement> biElement;
    std::shared_ptr<IViewElement> target;
    // UNSET instead of 0 keeps a blow without a stated damage apart from one that does none.
    double damage = UNSET;
    ShellGroup group = ShellGroup::NONE;
    bool isOnRight = false;
    SoundList soundIds;
};
// Has the fields of CreateMeleeAtack in the same order, with two of them renamed. There is no
// class to drop, and no Add struct, because a blow puts no object on the field.
struct MeleeAtackData {
    std::shared_ptr<IViewElement> bielement;
    std::shared_ptr<IViewElement> target;
    double dmg = UNSET;
    ShellGroup group = ShellGroup::NONE;
    bool isOnRight = false;
    SoundList soundIds;
};
struct CreateShell {
    ViewClass cl;
    const ShellVO* shVo = nullptr;
    std::shared_ptr<IViewElement> biElement;
    std::shared_ptr<IViewElement> target;
    std::optional<ShotParams> pr;
    double damage = UNSET;
    ShellGroup group = ShellGroup::NONE;
};
// Differs from CreateShell in more than the missing class: here the damage comes before the shot
// parameters, there after them.
struct ShellData {
    const ShellVO* shVo = nullptr;
    std::shared_ptr<IViewElement> bielement;
    std::shared_ptr<IViewElement> target;
    double dmg = UNSET;
    std::optional<ShotParams> pr;
    ShellGroup group = ShellGroup::NONE;
};
struct AddShell {
    std::shared_ptr<IShell> s;
    ShellData d;
};
struct CreateExplosion {
    ViewClass cl;
    const ExplosionVO* exVo = nullptr; ///< read during the call only, so it may be a copy with another range
    Point p;
    double damage = 0;
    ShellGroup group = ShellGroup::NONE;
    bool biLeft = false;
    std::shared_ptr<IViewElement> forceTarget;
};
struct ExplosionData {
    // A whole number, although the request carries a double. A damage of 12.5 cannot pass
    // unchanged, and a braced initialiser needs an explicit conversion.
    int dmg = 0;
    // May point to a short-lived copy, as with the request. Whatever is needed after the call must
    // be copied out of the record during it.
    const ExplosionVO* expVo = nullptr;
    bool biLeft = false;
    std::shared_ptr<IViewElement> forceTarget;
    Point p;
    ShellGroup group = ShellGroup::NONE;
};
struct AddExplosion {
    std::shared_ptr<IExplosion> s;
    ExplosionData d;
};
// Describes an effect without an object, so there is no create request before it. Both defaults
// are 0, which means no shaking at all.
struct AddJolting {
    double power = 0; ///< pixels
    double time = 0;  ///< seconds
};

inline constexpr Notification<CreateMeleeAtack> CREATE_MELEE_ATACK{"create_melee_atack"};
inline constexpr Notification<CreateShell> CREATE_SHELL{"create_shell"};
inline constexpr Notification<AddShell> ADD_SHELL_ON_FIELD{"add_shell_on_field"};
inline constexpr Notification<> REMOVE_ALL_SHELLS{"remove_all_shells"};
inline constexpr Notification<CreateExplosion> CREATE_EXPLOSION{"create_explosion"};
inline constexpr Notification<AddExplosion> ADD_EXPLOSION_ON_FIELD{"add_explosion_on_field"};
inline constexpr Notification<> REMOVE_ALL_EXPLOSIONS{"remove_all_explosions"};
inline constexpr Notification<AddJolting> ADD_JOLTING_ON_FIELD{"add_jolting_on_field"};

// Effects

struct CreateDebris {
    ViewClass cl;
    const DebrisVO* boVo = nullptr;
    Point p;
};
struct AddDebris {
    std::shared_ptr<IDebris> b;
    // The request serves as the data unchanged, so unlike ShellData this still contains the class.
    CreateDebris d;
};
struct CreateShootEffects {
    ViewClass cl;
    const ShootEffectsVO* shVo = nullptr;
    Point creationPoint;
    bool isOnRight = false;
};
struct AddShootEffect {
    std::shared_ptr<IShootEffects> s;
    CreateShootEffects d;
};
// Same shape as CreateFullen, but the record types differ, so a record of the wrong kind does not
// compile.
struct CreateAfterHitEffect {
    ViewClass cl;
    const AfterHitEffectVO* ahVo = nullptr;
    Point creationPoint;
};
struct AddAfterHitEffect {
    std::shared_ptr<IAfterHitEffect> s;
    CreateAfterHitEffect d;
};
struct CreateFullen {
    ViewClass cl;
    const FullenVO* fVo = nullptr;
    Point creationPoint;
};
struct AddFullen {
    std::shared_ptr<IFullen> f;
    CreateFullen d;
};
struct CreateParticle {
    // The shared pointer keeps the target alive while the message or a copy of it exists, even if
    // it has left the field meanwhile.
    std::shared_ptr<IViewElement> target;
    std::string id;
};
struct AddParticle {
    std::shared_ptr<GameParticle> p;
    CreateParticle d;
};

inline constexpr Notification<CreateDebris> CREATE_DEBRIS{"create_debris"};
inline constexpr Notification<AddDebris> ADD_DEBRIS_ON_FIELD{"add_debris_on_field"};
inline constexpr Notification<CreateShootEffects> CREATE_SHOOT_EFFECTS{"create_shoot_effects"};
inline constexpr Notification<AddShootEffect> ADD_SHOOT_EFFECT_ON_FIELD{"add_shoot_effect_on_field"};
inline constexpr Notification<CreateAfterHitEffect> CREATE_AFTER_HIT_EFFECT{"create_after_hit_effect"};
inline constexpr Notification<AddAfterHitEffect> ADD_AFTER_HIT_EFFECT_ON_FIELD{"add_after_hit_effect_on_field"};
inline constexpr Notification<CreateFullen> CREATE_FULLEN{"create_fullen"};
inline constexpr Notification<AddFullen> ADD_FULLEN_ON_FIELD{"add_fullen_on_field"};
inline constexpr Notification<CreateParticle> CREATE_PARTICLE{"create_particle"};
inline constexpr Notification<AddParticle> ADD_PARTICLE_ON_FIELD{"add_particle_on_field"};
// Names the one particle that is meant, whereas DESTROY_PARTICLE has no body and cannot single one
// out.
inline constexpr Notification<std::shared_ptr<GameParticle>> REMOVE_PARTICLE_FROM_FIELD{"remove_particle_from_field"};
inline constexpr Notification<> DESTROY_PARTICLE{"destroy_particle"};

// Spells

struct CreateMagic {
    ViewClass cl;
    std::string id;
    const MagicsVO* mVo = nullptr;
    // Ownership is shared, so the spell can still reach the dial if the icon lets go of it first.
    std::shared_ptr<TimerSectors> timer; ///< the recharge dial of its icon
};
struct AddMagic {
    std::shared_ptr<IMagic> m;
    CreateMagic d;
};
struct AfterMagicEffectRequest {
    ViewClass cl;
    const AfterMagicEffectVO* amVo = nullptr;
    // A fixed point taken when the request is filled in. It does not follow `unit`, which may move
    // on afterwards.
    Point creationPoint;
    std::shared_ptr<IUnit> unit;
    double value = 0;
};
struct AddAfterMagicEffect {
    std::shared_ptr<IAfterMagicEffect> a;
    AfterMagicEffectRequest d;
};

inline constexpr Notification<CreateMagic> CREATE_MAGIC{"create_magic"};
inline constexpr Notification<AddMagic> ADD_MAGIC_ON_FIELD{"add_magic_on_field"};
inline constexpr Notification<> REMOVE_ALL_MAGICS{"remove_all_magics"};
inline constexpr Notification<AfterMagicEffectRequest> CREATE_AFTER_MAGIC_EFFECT{"create_after_magic_effect"};
inline constexpr Notification<AddAfterMagicEffect> ADD_AFTER_MAGIC_EFFECT_ON_FIELD{"add_after_magic_effect_on_field"};

// Scenery

struct CreateDecor {
    ViewClass cl;
    const DecorVO* doVo = nullptr;
    Point p;
};
// The names are turned round here: `d` is the decor itself and the request is under `data`. Code
// copied from another Add struct picks the wrong field.
struct AddDecor {
    std::shared_ptr<IDecor> d;
    CreateDecor data;
};

inline constexpr Notification<int> CREATE_DECORS_ON_LEVEL{"create_decors_on_level"}; ///< the background's number
inline constexpr Notification<CreateDecor> CREATE_DECOR{"create_decor"};
inline constexpr Notification<AddDecor> ADD_DECOR_ON_FIELD{"add_decor_on_field"};
inline constexpr Notification<> REMOVE_ALL_DECORS{"remove_all_decors"};

// Pick-ups, messages and plain elements

struct CreateResources {
    ViewClass cl;
    const ResourceVO* resVo = nullptr;
    Point p;
    // A double that starts as UNSET, so a pick-up worth 0 can be told from one whose value was not
    // given.
    double value = UNSET;
};
struct AddResource {
    std::shared_ptr<IResource> r;
    CreateResources d;
};
struct ResourceTFRequest {
    std::optional<Point> p;
    int count = 0;
};
// The point is no longer optional, so a place must have been settled by now if the request named
// none. The two fields have also changed places.
struct ResourceTFData {
    int count = 0;
    Point p;
};
struct AddResourceTF {
    std::shared_ptr<IResourceTF> r;
    ResourceTFData d;
};
// CREATE_MESSAGE sends a bare string; this wrapper gives AddMessage the usual data field.
// MessageTimerData does the same for a number of seconds.
struct MessageData {
    std::string str;
};
struct AddMessage {
    std::shared_ptr<IMessage> m;
    MessageData d;
};
struct MessageTimerData {
    double val = 0;
};
struct AddMessageTimer {
    // The same interface as in AddMessage, so the type of the pointer does not tell a timer from a
    // plain message.
    std::shared_ptr<IMessage> m;
    MessageTimerData d;
};
struct CreateViewElement {
    ViewClass cl;
    std::string id;
};
struct AddViewElement {
    std::shared_ptr<IViewElement> v;
    CreateViewElement d;
};

inline constexpr Notification<CreateResources> CREATE_RESOURCES{"create_resources"};
inline constexpr Notification<AddResource> ADD_RESOURCE_ON_FIELD{"add_resource_on_field"};
inline constexpr Notification<std::shared_ptr<IResource>> MOVE_RESOURCE_TO_PANEL{"move_resource_to_panel"};
inline constexpr Notification<ResourceTFRequest> CREATE_RESOURCE_TF{"create_resource_tf"};
inline constexpr Notification<AddResourceTF> ADD_RESOURCE_TF_ON_FIELD{"add_resource_tf_on_field"};
inline constexpr Notification<> REMOVE_ALL_RESOURCES_TFS{"remove_all_resources_tfs"};
inline constexpr Notification<std::string> CREATE_MESSAGE{"create_message"};
inline constexpr Notification<AddMessage> ADD_MESSAGE_ON_FIELD{"add_message_on_field"};
inline constexpr Notification<double> CREATE_MESSAGE_TIMER{"create_message_timer"}; ///< seconds
inline constexpr Notification<AddMessageTimer> ADD_MESSAGE_TIMER_ON_FIELD{"add_message_timer_on_field"};
// Selects by class, so the sender can take a message away without having kept a pointer to it.
inline constexpr Notification<ViewClass> REMOVE_MESSAGE{"remove_message"};
inline constexpr Notification<CreateViewElement> CREATE_VIEW_ELEMENT{"create_view_element"};
inline constexpr Notification<AddViewElement> ADD_TO_GAME_VIEW_ELEMENT{"add_to_game_view_element"};
// Selects one particular object, unlike REMOVE_MESSAGE, so the sender must hold the element that
// is to go.
inline constexpr Notification<std::shared_ptr<IViewElement>> REMOVE_FROM_GAME_VIEW_ELEMENT{
    "remove_from_game_view_element"};

} // namespace game
