/*
 * Posts notifications through the facade and reads the order of delivery from a shared log. Each
 * test binds its commands and adds its mediators first, since a posting reaches only what is
 * registered by then. The notification carries a pointer to the fixture's log, and commands and
 * mediators append to it.
 */
#include "engine/EngineFixture.h"
#include "engine/bus/Command.h"
#include "engine/bus/Facade.h"

namespace engine {
namespace {

constexpr Notification<Log*> PING{"ping"};
constexpr Notification<Log*> ECHO{"echo"};

class Hearer : public Mediator {
public:
    Hearer(std::string_view name, std::function<void()> action) : Mediator(name), _action(std::move(action)) {}

    void interests(Interests& on) override { on(PING, &Hearer::onPing); }

private:
    void onPing(Log* log) {
        if (_action) _action();
        log->push_back(mediatorName());
    }

    std::function<void()> _action;
};

template <char LETTER>
struct Write : SimpleCommand<Log*> {
    void execute(Log* const& log) override { log->push_back({LETTER}); }
};

class Bus : public EngineFixture {
protected:
    void add(std::string_view name, std::function<void()> action = {}) {
        facade.addMediator(std::make_shared<Hearer>(name, std::move(action)));
    }

    Facade& facade = Facade::getInstance();
};

// The second "a" is not added beside the first, so "a" is written once. Its action posts ECHO
// before the name is logged, which puts "e" ahead of "a".
TEST_F(Bus, TheCommandRunsFirstAndNestedPostingsFinishInside) {
    facade.bindCommand<MacroCommand<Log*, Write<'1'>, Write<'2'>>>(PING);
    facade.bindCommand<Write<'e'>>(ECHO);
    add("a", [&] { postNotification(ECHO, &log); });
    add("b");
    add("a");
    postNotification(PING, &log);
    EXPECT_EQ(log, (Log{"1", "2", "e", "a", "b"}));
}

// The first posting gives "a", "c": the old "b" is dropped before its turn and the new one must
// wait. The second gives "c", "b", as the new "b" now stands behind "c".
TEST_F(Bus, DroppedMediatorsHearNoMoreAndTheirNamesakesWaitForTheNextPosting) {
    add("a", [&] {
        facade.dropMediator("a");
        facade.dropMediator("b");
        add("b");
    });
    add("b");
    add("c");
    postNotification(PING, &log);
    postNotification(PING, &log);
    EXPECT_EQ(log, (Log{"a", "c", "c", "b"}));
}

} // namespace
} // namespace engine
