#pragma once

#include "game/model/vo/ViewElementVO.h"
#include "game/view/GameViewObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
struct ClickEvent;
} // namespace engine

namespace game {

class GameEvents;

/// What forms and interface components have in common: they are built from a layout when they reach the stage, find
/// their elements by name, and answer presses of their buttons unless a change of screen is under way.
class LayoutView : public GameViewObject {
public:
    void create() override;
    void destroy() override;
    /// One tick of the game, in every application state.
    virtual void onTick(double /*step*/) {}

    /// The layout's name: "Asset" and the class's name.
    std::string NAME;

protected:
    /// Opens a page outside the game.
    using OpenLink = void (*)();

    struct Link {
        std::shared_ptr<DisplayObject> button;
        OpenLink open;
    };

    LayoutView();

    /// Runs once, when the view first reaches the stage.
    virtual void onAddedToStage() { create(); }
    /// The message of the error that a missing layout raises.
    virtual std::string missingLayoutMessage() const;
    /// False when a press must do nothing.
    virtual bool acceptsPresses() const;
    /// Plays the click, then opens the button's link or calls `onButton`.
    virtual void onTriggered(const Button& button);
    virtual void onButton(std::string_view /*button*/) {}

    /// Lets an element open a page. A browser allows that only during its own click, so there the element is tested
    /// against that click; everywhere else it acts like any button.
    void addLink(std::string_view element, OpenLink open);
    /// The same for a link that only the browser offers: elsewhere the element is hidden.
    void addWebLink(std::string_view element, OpenLink open);
    /// Starts testing the browser's own clicks against the links.
    void initNativeHandler();
    void onClickNativeStageHandler(const engine::ClickEvent& click);

    void hide(std::string_view element) const;
    void write(std::string_view element, std::string text) const;

    /// An element that the layout must have.
    template <class T = DisplayObject>
    std::shared_ptr<T> child(std::string_view element) const {
        auto found = findChild<T>(element);
        if (!found) throwMissing(element);
        return found;
    }

    /// Null when the layout has no element of this name and class.
    template <class T>
    std::shared_ptr<T> findChild(std::string_view element) const {
        if (!viewElementVO) return nullptr;
        const auto found = viewElementVO->dicChilds.find(element);
        return found == viewElementVO->dicChilds.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

    /// Every element of a class, in the order of their names.
    template <class T>
    std::vector<std::shared_ptr<T>> childrenOf() const {
        std::vector<std::shared_ptr<T>> found;
        if (!viewElementVO) return found;
        for (const auto& entry : viewElementVO->dicChilds) {
            if (auto element = std::dynamic_pointer_cast<T>(entry.second)) found.push_back(std::move(element));
        }
        return found;
    }

    /// Null before the view is built and after it is destroyed.
    std::unique_ptr<ViewElementVO> viewElementVO;
    std::vector<Link> arrNonAirButtons;

private:
    void onFirstAddedToStage();
    void onAnyTriggered(const engine::Event& event);
    void onNativeButtonClicked(const GameEvents& event);
    void openLinkOf(const DisplayObject* button) const;
    [[noreturn]] void throwMissing(std::string_view element) const;
};

} // namespace game
