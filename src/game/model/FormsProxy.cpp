/*
 * Each change of screen starts with a request, which makes the form and posts it with its
 * predecessor to the gate. Adding and removing then keep the game container and the list of shown
 * forms in step.
 */
#include "game/model/FormsProxy.h"

#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/forms/IForm.h"

namespace game {

void FormsProxy::createViewObject(ViewClass formClass, const std::optional<FormParams>& data) {
    const auto form = makeViewObject<IForm>(formClass);
    isChangingScreen = true;
    postNotification(CREATE_GATE, {.oldForm = lastCreatedForm, .newForm = form, .params = data});
    // Replaced only after the post, which still needs the previous form as `oldForm`.
    lastCreatedForm = form;
}

void FormsProxy::addFormToField(const std::shared_ptr<IForm>& form) {
    Global::gameContainer()->addChild(form);
    centerIfWanted(*form);
    arrForms.add(form);
}

void FormsProxy::centerIfWanted(IForm& form) {
    // A form 600 wide in a container 800 wide goes to x = 100.
    if (form.setCenter) form.setPosition((Global::gameContainer()->size() - form.size()) * 0.5);
}

void FormsProxy::removeFormFromField(IForm& form, bool removeFromDic) {
    const auto shown = arrForms.findIf([&form](const IForm& listed) { return listed.NAME == form.NAME; });
    if (!shown) return;
    // Extracting the entry frees the class's place, since makeViewObject() never replaces an
    // entry.
    if (!removeFromDic)
        form.destroy();
    else if (const auto entry = regVO.dicRegistered.extract(shortClassName(typeid(form))))
        if (const auto registered = entry.mapped().lock()) registered->destroy();
    arrForms.remove(shown.get());
}

std::shared_ptr<IForm> FormsProxy::getSameFormIfExistsOnStage(const IForm& form) {
    for (const auto& child : Global::gameContainer()->children()) {
        const DisplayObject& object = *child;
        // The exact class must match; a derived form does not count.
        if (typeid(object) == typeid(form)) return std::static_pointer_cast<IForm>(child);
    }
    return nullptr;
}

} // namespace game
