/*
 * Plays contexts through the world's own frame steps: start order, mediation, command dispatch,
 * injection lookups and teardown. Helper commands, mediators and packages write short notes to one
 * shared log, and tests compare it whole, so an extra step fails as surely as a missing one.
 * BuildRoot makes a root with a context view and a recording package; Frame plays one frame by
 * hand, which is when views register and destroyed objects go. The fixture resets world, clock and
 * log around the tests, but the static counters of signals and commands keep their values, so a
 * test that counts sets its counter to zero first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/binding/Context.h"
#include "platform/core/Callbacks.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

// Shared by all helpers in order of execution. Tests clear it midway to leave the notes of the
// start out of the next comparison.
std::vector<std::string> g_log;
void Note(std::string line) { g_log.push_back(std::move(line)); }

// Time moves first, so delayed calls already see the new clock, and destruction is flushed last:
// an object destroyed before this call still gets its first frame in it. The default step is far
// below the 1 second delays used here; tests pass 1 or 2 seconds to go past them.
void Frame(float dt = 1.f / 60.f) {
  World& w = World::Get();
  Time::Advance(dt);
  w.RunFirstFrames();
  w.RunTicks();
  w.RunDelayedAndRoutines();
  w.RunLateTicks();
  w.RunEndOfFrame();
  w.FlushDestroyed();
}

// Signals and commands -----------------------------------------------------------------------

class StartCommand : public Command {
 public:
  void Execute() override { Note("StartCommand"); }
};
// The payload is a pointer to the command's own class, the shape SignalContext dispatches at the
// end of the launch.
class StartSignal : public Signal<std::shared_ptr<StartCommand>> {};

class PingSignal : public Signal<> {
 public:
  // Counts constructions, which shows how many contexts made a signal of their own: two roots give
  // 2, and building one of them again gives 3.
  PingSignal() { ++made; }
  static inline int made = 0;
};
class PingCommand : public Command {
 public:
  void Execute() override { Note("ping"); }
};

class ContextProbeSignal : public Signal<int32_t> {};
class ContextProbeCommand : public Command {
 public:
  // Keeps the context of the latest run for comparison by address. It is a plain pointer that
  // nothing resets, so it must not be followed once that context may be gone.
  static inline Context* lastContext = nullptr;
  static inline int32_t lastValue = 0;
  void SetPayload(int32_t value) { lastValue = value; }
  void Execute() override { lastContext = GetContext(); }
};

// Values handed over by type, for each payload shape.
class NoValueSignal : public Signal<> {};
class NoValueCommand : public Command {
 public:
  void Execute() override { Note("none"); }
};
class OneValueSignal : public Signal<std::string> {};
class OneValueCommand : public Command {
 public:
  std::string Text;
  void SetPayload(const std::string& text) { Text = text; }
  void Execute() override { Note("one " + Text); }
};
// Two payload types map to the two parameters of SetPayload, in the same order. The note prints
// the vector's size and then the quantity.
class TwoValueSignal : public Signal<std::vector<int32_t>, int32_t> {};
class TwoValueCommand : public Command {
 public:
  std::vector<int32_t> Slots;
  int32_t Quantity = 0;
  void SetPayload(std::vector<int32_t> slots, int32_t quantity) {
    Slots = std::move(slots);
    Quantity = quantity;
  }
  void Execute() override { Note("two " + std::to_string(Slots.size()) + " x" + std::to_string(Quantity)); }
};
// Declared ahead because the signal's payload type names the command before the class is defined.
class OwnInstanceCommand;
class OwnInstanceSignal : public Signal<std::shared_ptr<OwnInstanceCommand>> {};
class OwnInstanceCommand : public Command {
 public:
  // Set to true on the instance the test dispatches and left false on one the binder makes, so the
  // note tells which of the two ran. The class has no SetPayload, so the dispatched pointer has no
  // way into the new command.
  bool MadeByDispatcher = false;
  void Execute() override { Note(MadeByDispatcher ? "own: the dispatched one ran" : "own: a new one ran"); }
};

class InnerSignal : public Signal<int32_t> {};
class InnerCommand : public Command {
 public:
  // Rises with each construction. Two dispatches must add 2, which would not happen if one command
  // object were reused.
  static inline int made = 0;
  int32_t Value = 0;
  InnerCommand() { ++made; }
  void SetPayload(int32_t v) { Value = v; }
  void Execute() override { Note("inner " + std::to_string(Value)); }
};
class OuterSignal : public Signal<> {};
class OuterCommand : public Command {
 public:
  // Both inner notes must fall between "outer begin" and "outer end". A dispatch that queued its
  // command would put them after the end.
  void Execute() override {
    Note("outer begin");
    Get<InnerSignal>()->Dispatch(1);
    Get<InnerSignal>()->Dispatch(2);
    Note("outer end");
  }
};

class RetainSignal : public Signal<> {};
class RetainingCommand : public Command {
 public:
  // Weak, so that watching the command does not keep it alive; expired() then tells whether the
  // binder has let go of it.
  static inline std::weak_ptr<Command> last;
  void Execute() override {
    Retain();
    last = weak_from_this();
    // A call bound to the command dies with it.
    Callbacks::After(this, 1.f, [] { Note("retained command's late call"); });
  }
};
class PlainSignal : public Signal<> {};
class PlainCommand : public Command {
 public:
  static inline std::weak_ptr<Command> last;
  // Never retains, so the pointer has to be expired as soon as the dispatch returns.
  void Execute() override { last = weak_from_this(); }
};
class RoundTripSignal : public Signal<> {};
// Retains, does its work and releases inside Execute (a request answered at once).
class RoundTripCommand : public Command {
 public:
  static inline std::weak_ptr<Command> last;
  // The command is still executing when it releases itself, so the notes after Release rely on the
  // object outliving that call.
  void Execute() override {
    Retain();
    last = weak_from_this();
    Note(IsRetained() ? "retained while working" : "not retained");
    Release();
    Note(IsClean() ? "clean after release" : "not clean");
  }
};
class FailingSignal : public Signal<> {};
class FailingCommand : public Command {
 public:
  void Execute() override {
    // Retains before throwing, so a failure path that merely caught the exception would leave the
    // retained count at 1 instead of 0.
    Retain();
    throw std::runtime_error("Method needs to be overwritten");
  }
};

// Views and mediators ------------------------------------------------------------------------

class PanelView : public View {};
class OtherView : public View {};
// Has no mediator bound in any package here. It serves as a view that registers and reaches its
// context without getting a mediator.
class SpareView : public View {};

class PanelMediator : public MediatorOf<PanelView> {
 public:
  bool hadViewAtInitialise = false;
  // Signal of the mediator that registered last, held as a plain pointer. It is used again while
  // that mediator is being destroyed, so the signal's memory must outlast the teardown of its
  // bindings.
  static inline PingSignal* heldPing = nullptr;
  static inline bool pingWhenDestroyed = false;

 protected:
  // Records whether view and context are already set at this early point; a mediator that received
  // them only before OnRegister would leave the flag false.
  void Initialise() override { hadViewAtInitialise = GetView() != nullptr && GetContext() != nullptr; }
  void OnRegister() override {
    Note("register " + GetView()->Object()->Name());
    heldPing = Get<PingSignal>();
    // Bound to the mediator, so it has to die with it. The lambda uses this, and running it after
    // the mediator's destruction would touch a dead object.
    Callbacks::After(this, 1.f, [this] { Note("late " + Object()->Name()); });
  }
  // Reads the name through the view, so the view and its object must still be reachable when
  // removal is announced.
  void OnRemove() override { Note("remove " + GetView()->Object()->Name()); }
  void OnDestroyed() override {
    // Code of a dying scene that still holds a signal runs nothing.
    if (pingWhenDestroyed && heldPing) heldPing->Dispatch();
  }
};
class OtherMediator : public MediatorOf<OtherView> {
 protected:
  void OnRegister() override { Note("other registered"); }
};

// Contexts and packages ----------------------------------------------------------------------

class TestContext : public SignalContext<StartSignal, StartCommand> {
 public:
  using SignalContext::SignalContext;
};

// Made when created, started at the first frame.
class LateContextView : public ContextView {
 protected:
  // The context exists from here on but is not started, so a view whose first frame comes before
  // this component's registers with a context that is still waiting.
  void Initialise() override { CreateContext<TestContext>(*this); }
  void OnFirstFrame() override { StartContext(); }
};
// Made and started when created.
class EagerContextView : public ContextView {
 protected:
  // CreateContext must come first: StartContext without a context logs an error and starts
  // nothing.
  void Initialise() override {
    CreateContext<TestContext>(*this);
    StartContext();
  }
};

using BindFn = std::function<void(CommandBinder&, InjectionBinder&, MediationBinder&)>;

class RecordingPackage : public BindingPackage {
 public:
  std::string tag;
  // May stay empty; the package then just records its steps. A package made with a tag alone uses
  // this.
  BindFn bind;

 protected:
  void MapBindings(CommandBinder& c, InjectionBinder& i, MediationBinder& m) override {
    Note(tag + ":MapBindings");
    if (bind) bind(c, i, m);
  }
  void PostBindings(CommandBinder&, InjectionBinder&, MediationBinder&) override { Note(tag + ":PostBindings"); }
  void Launch(InjectionBinder&) override { Note(tag + ":Launch"); }
};

// Binds what most tests need. OtherView and SpareView are left out on purpose of the tests that
// expect no mediator for them, so adding either here would change their results.
void BindEverything(CommandBinder& c, InjectionBinder&, MediationBinder& m) {
  c.Bind<StartSignal, StartCommand>();
  c.Bind<PingSignal, PingCommand>();
  c.Bind<ContextProbeSignal, ContextProbeCommand>();
  c.Bind<NoValueSignal, NoValueCommand>();
  c.Bind<OneValueSignal, OneValueCommand>();
  c.Bind<TwoValueSignal, TwoValueCommand>();
  c.Bind<OwnInstanceSignal, OwnInstanceCommand>();
  c.Bind<OuterSignal, OuterCommand>();
  c.Bind<InnerSignal, InnerCommand>();
  c.Bind<RetainSignal, RetainingCommand>();
  c.Bind<PlainSignal, PlainCommand>();
  c.Bind<RoundTripSignal, RoundTripCommand>();
  c.Bind<FailingSignal, FailingCommand>();
  m.Bind<PanelView, PanelMediator>();
}

// The tag and the binding function are set after the components are added but inside the build
// scope. An eager context view starts when the scope closes, so its package already has both, and
// the start notes are in the log when this function returns.
template <class V = EagerContextView>
SceneObject* BuildRoot(const std::string& name, BindFn bind = BindEverything) {
  BuildScope scope;
  SceneObject* root = SceneObject::Create(name);
  root->AddComponent<V>();
  auto* p = root->AddComponent<RecordingPackage>();
  p->tag = name;
  p->bind = std::move(bind);
  return root;
}

// The root must carry a context view, as the component is used unchecked. The result is null once
// the context has been torn down.
Context* ContextOf(SceneObject* root) { return root->GetComponent<ContextView>()->GetContext(); }

class BindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The world goes first, so notes written while leftovers of an earlier test are destroyed are
    // wiped by the clear below.
    World::Get().Reset();
    Time::Reset();
    g_log.clear();
    PanelMediator::heldPing = nullptr;
    PanelMediator::pingWhenDestroyed = false;
  }
  void TearDown() override {
    // Contexts and mediators go before the held pointer is cleared, since a mediator may still
    // read it while it is destroyed.
    World::Get().Reset();
    PanelMediator::heldPing = nullptr;
    PanelMediator::pingWhenDestroyed = false;
  }
};

// Start ---------------------------------------------------------------------------------------

TEST_F(BindingTest, StartRunsPackagesInHierarchyOrderSkipsInactiveOnesAndMediatesEarlyViews) {
  SceneObject* root;
  PanelView* early;
  {
    BuildScope scope;
    root = SceneObject::Create("Root");
    // Made before the context view: at its first frame it registers before the context starts, and waits.
    early = SceneObject::Create("Panel", root)->AddComponent<PanelView>();
    // Added after the panel was made, which puts this component's first frame behind the panel's
    // and makes the panel an early view.
    root->AddComponent<LateContextView>();
    auto* first = root->AddComponent<RecordingPackage>();
    first->tag = "first";
    first->bind = BindEverything;
    SceneObject* off = SceneObject::Create("Off", root);
    auto* inactive = off->AddComponent<RecordingPackage>();
    inactive->tag = "inactive";
    inactive->bind = [](CommandBinder&, InjectionBinder&, MediationBinder& m) { m.Bind<OtherView, OtherMediator>(); };
    // Switched off before the scope closes, so the package is already inactive when the context
    // collects its packages.
    off->SetActive(false);
    SceneObject* deep = SceneObject::Create("Deep", SceneObject::Create("Holder", root));
    // Two levels down and without a binding function: it shows that packages are found at any
    // depth and that "second" follows "first" in hierarchy order.
    deep->AddComponent<RecordingPackage>()->tag = "second";
    SceneObject::Create("Other", root)->AddComponent<OtherView>();
  }
  // Built: nothing registered, bound or mediated before the first frame.
  Context* context = ContextOf(root);
  ASSERT_NE(context, nullptr);
  EXPECT_FALSE(context->IsStarted());
  EXPECT_EQ(context->ViewCount(), 0u);
  EXPECT_EQ(early->GetComponent<PanelMediator>(), nullptr);
  EXPECT_TRUE(g_log.empty());

  Frame();
  // Each step runs through both packages before the next step begins. The early panel is mediated
  // between the map bindings and the post-bindings, when its binding is known, and the start
  // command comes last.
  EXPECT_EQ(g_log, (std::vector<std::string>{"first:MapBindings", "second:MapBindings", "register Panel",
                                              "first:PostBindings", "second:PostBindings", "first:Launch",
                                              "second:Launch", "StartCommand"}));
  EXPECT_TRUE(context->IsStarted());
  auto* mediator = early->GetComponent<PanelMediator>();
  ASSERT_NE(mediator, nullptr);
  EXPECT_TRUE(mediator->hadViewAtInitialise);
  EXPECT_EQ(mediator->GetView(), early);
  EXPECT_EQ(mediator->GetContext(), context);
  // Bound only by the inactive package: registered, no mediator.
  EXPECT_EQ(root->FindChild("Other")->GetComponent<OtherMediator>(), nullptr);
  // The panel's mediator alone: the other view is registered but adds none.
  EXPECT_EQ(context->MediatorCount(), 1u);

  // A second start does nothing.
  g_log.clear();
  root->GetComponent<ContextView>()->GetContext()->Start();
  EXPECT_TRUE(g_log.empty());
}

TEST_F(BindingTest, StartedContextMediatesAtRegistrationAndUnboundViewsGoWithout) {
  SceneObject* root = BuildRoot("Root");
  Context* context = ContextOf(root);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Root:MapBindings", "Root:PostBindings", "Root:Launch", "StartCommand"}));
  g_log.clear();

  SceneObject* panel = SceneObject::Create("Panel", root);
  panel->AddComponent<PanelView>();
  SceneObject* spare = SceneObject::Create("Spare", root);
  auto* spareView = spare->AddComponent<SpareView>();
  // Adding the component does not register it, even in a started context; that happens at its
  // first frame.
  EXPECT_FALSE(spareView->IsRegistered());
  Frame();
  EXPECT_EQ(g_log, std::vector<std::string>{"register Panel"});
  EXPECT_TRUE(spareView->IsRegistered());
  EXPECT_EQ(spareView->GetContext(), context);
  EXPECT_EQ(context->ViewCount(), 2u);
  EXPECT_EQ(context->MediatorCount(), 1u);
  // The view is still the object's sole component, so no mediator was added to it.
  EXPECT_TRUE(spare->Components().size() == 1u);
  // The view finds the context's instances.
  EXPECT_EQ(spareView->Get<PingSignal>(), context->Get<PingSignal>());
}

// Views register when they start: one built with its scene finds the context started and its start
// command run; one under an inactive object waits for its first active frame.
TEST_F(BindingTest, AViewBuiltWithTheSceneIsMediatedAfterTheStartSignal) {
  SceneObject* root;
  PanelView* panel;
  {
    BuildScope scope;
    root = SceneObject::Create("Root");
    root->AddComponent<LateContextView>();
    auto* p = root->AddComponent<RecordingPackage>();
    p->tag = "p";
    p->bind = BindEverything;
    panel = SceneObject::Create("Panel", root)->AddComponent<PanelView>();
  }
  // The panel was made after the context view, so its first frame comes second and finds the
  // context started. Its note therefore follows "StartCommand", unlike the early panel's.
  EXPECT_FALSE(panel->IsRegistered());
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:MapBindings", "p:PostBindings", "p:Launch", "StartCommand",
                                              "register Panel"}));
  EXPECT_NE(panel->GetComponent<PanelMediator>(), nullptr);
}

TEST_F(BindingTest, AViewUnderAnInactiveObjectHasNoMediatorUntilItsFirstActiveFrame) {
  SceneObject* root = BuildRoot("Root");
  g_log.clear();
  SceneObject* holder = SceneObject::Create("Holder", root);
  holder->SetActive(false);
  auto* panel = SceneObject::Create("Panel", holder)->AddComponent<PanelView>();
  Frame();
  EXPECT_FALSE(panel->IsRegistered());
  // Activation by itself registers nothing. The earlier frame skipped the view, and the next one
  // counts as its first.
  holder->SetActive(true);
  EXPECT_EQ(panel->GetComponent<PanelMediator>(), nullptr) << "shown, but not started yet";
  EXPECT_EQ(ContextOf(root)->ViewCount(), 0u);
  Frame();
  EXPECT_NE(panel->GetComponent<PanelMediator>(), nullptr);
  EXPECT_EQ(g_log, std::vector<std::string>{"register Panel"});
}

TEST_F(BindingTest, MissingStartSignalIsLoggedAndAViewWithNoContextViewRegistersNowhere) {
  // Must exist before the root is built, because the eager start logs the missing signal during
  // BuildRoot.
  LogCapture log;
  SceneObject* root = BuildRoot("Bare", [](CommandBinder&, InjectionBinder&, MediationBinder&) {});
  // The missing signal ends the launch with a log line but does not undo the start.
  EXPECT_TRUE(ContextOf(root)->IsStarted());
  EXPECT_TRUE(log.Contains("no package bound the start signal"));

  auto* loose = SceneObject::Create("Loose")->AddComponent<PanelView>();
  Frame();
  EXPECT_FALSE(loose->IsRegistered());
  EXPECT_EQ(loose->GetContext(), nullptr);
  EXPECT_TRUE(log.Contains("view 'Loose' has no context view above it"));
  EXPECT_EQ(loose->Get<PingSignal>(), nullptr);
}

// Signals and commands --------------------------------------------------------------------------

TEST_F(BindingTest, DispatchHandsTheValuesToANewCommandAndRunsItAtOnce) {
  SceneObject* root = BuildRoot("Root");
  Context* c = ContextOf(root);
  g_log.clear();
  c->Get<NoValueSignal>()->Dispatch();
  c->Get<OneValueSignal>()->Dispatch("sword");
  // The vector {3, 4} has size 2 and the quantity is 2, which gives "two 2 x2".
  c->Get<TwoValueSignal>()->Dispatch({3, 4}, 2);
  auto own = std::make_shared<OwnInstanceCommand>();
  own->MadeByDispatcher = true;
  c->Get<OwnInstanceSignal>()->Dispatch(own);
  EXPECT_EQ(g_log, (std::vector<std::string>{"none", "one sword", "two 2 x2", "own: a new one ran"}));
}

TEST_F(BindingTest, NestedDispatchRunsInsideTheOuterOneWithANewCommandEachTime) {
  SceneObject* root = BuildRoot("Root");
  g_log.clear();
  // Other tests may have raised the counter, so it starts again from zero here.
  InnerCommand::made = 0;
  ContextOf(root)->Get<OuterSignal>()->Dispatch();
  EXPECT_EQ(g_log, (std::vector<std::string>{"outer begin", "inner 1", "inner 2", "outer end"}));
  EXPECT_EQ(InnerCommand::made, 2);
}

TEST_F(BindingTest, EachContextHasItsOwnSignalsAndAReloadMakesNewOnes) {
  PingSignal::made = 0;
  SceneObject* manager = BuildRoot("Manager");
  SceneObject* hub = BuildRoot("Hub");
  Context* managerContext = ContextOf(manager);
  Context* hubContext = ContextOf(hub);
  EXPECT_EQ(PingSignal::made, 2);
  EXPECT_NE(managerContext->Get<ContextProbeSignal>(), hubContext->Get<ContextProbeSignal>());

  // A view dispatching its own context's signal runs its own context's binding.
  auto* hubView = SceneObject::Create("HubPanel", hub)->AddComponent<SpareView>();
  // Gives the view its first frame; until then it is not registered and has no context to ask for
  // the signal.
  Frame();
  hubView->Get<ContextProbeSignal>()->Dispatch(5);
  EXPECT_EQ(ContextProbeCommand::lastContext, hubContext);
  EXPECT_EQ(ContextProbeCommand::lastValue, 5);
  managerContext->Get<ContextProbeSignal>()->Dispatch(6);
  EXPECT_EQ(ContextProbeCommand::lastContext, managerContext);

  SceneObject::Destroy(hub);
  Frame();
  hub = BuildRoot("Hub");
  EXPECT_EQ(PingSignal::made, 3);
  EXPECT_TRUE(ContextOf(hub)->IsStarted());
}

TEST_F(BindingTest, RetainedCommandOutlivesExecuteUntilRelease) {
  SceneObject* root = BuildRoot("Root");
  Context* c = ContextOf(root);
  c->Get<RetainSignal>()->Dispatch();
  std::shared_ptr<Command> retained = RetainingCommand::last.lock();
  ASSERT_TRUE(retained);
  EXPECT_TRUE(retained->IsRetained());
  EXPECT_FALSE(retained->IsClean());
  EXPECT_EQ(retained->GetContext(), c);
  EXPECT_EQ(c->GetCommandBinder().RetainedCount(), 1u);
  // Drops the test's own handle, leaving the binder's hold as what carries the command through the
  // next frame.
  retained.reset();
  Frame();
  ASSERT_FALSE(RetainingCommand::last.expired());

  // The temporary handle ends with this statement. That the command can still be locked afterwards
  // shows that something else keeps it until the end of the frame.
  RetainingCommand::last.lock()->Release();
  {
    auto released = RetainingCommand::last.lock();
    ASSERT_TRUE(released);  // freed at the end of the frame, never inside its own call
    EXPECT_FALSE(released->IsRetained());
    EXPECT_TRUE(released->IsClean());
    EXPECT_EQ(released->GetContext(), nullptr);
  }
  EXPECT_EQ(c->GetCommandBinder().RetainedCount(), 0u);
  // Runs just this step rather than a whole frame, to pin down the moment at which the released
  // command is freed.
  World::Get().RunEndOfFrame();
  EXPECT_TRUE(RetainingCommand::last.expired());
  g_log.clear();
  // Two seconds go past the 1 second delay set in Execute, so a surviving call would have left its
  // note by now.
  Frame(2.f);
  EXPECT_TRUE(g_log.empty());  // its delayed call died with it

  // A plain command ends with its Execute.
  c->Get<PlainSignal>()->Dispatch();
  EXPECT_TRUE(PlainCommand::last.expired());
  // One that retains and releases while it works is clean when the dispatch returns.
  g_log.clear();
  c->Get<RoundTripSignal>()->Dispatch();
  EXPECT_EQ(g_log, (std::vector<std::string>{"retained while working", "clean after release"}));
  EXPECT_TRUE(RoundTripCommand::last.expired());
  EXPECT_EQ(c->GetCommandBinder().RetainedCount(), 0u);
}

TEST_F(BindingTest, FailingCommandIsLoggedAndReleased) {
  SceneObject* root = BuildRoot("Root");
  Context* c = ContextOf(root);
  LogCapture log;
  c->Get<FailingSignal>()->Dispatch();
  EXPECT_TRUE(log.Contains("FailingCommand failed: Method needs to be overwritten"));
  EXPECT_EQ(c->GetCommandBinder().RetainedCount(), 0u);
}

// Injection -----------------------------------------------------------------------------------

struct MenuState {
  int32_t value = 0;
};
class StoreComponent : public Component {};

TEST_F(BindingTest, InjectionKeepsOneInstancePerClassAndForgetsDestroyedComponents) {
  StoreComponent* store = nullptr;
  // Runs while BuildRoot is closing its scope, so store is set when that call returns.
  SceneObject* root = BuildRoot("Root", [&store](CommandBinder&, InjectionBinder& i, MediationBinder&) {
    i.Bind(std::make_shared<MenuState>());
    // Made without a parent, so it can be destroyed alone while the context lives on.
    store = SceneObject::Create("Store")->AddComponent<StoreComponent>();
    // Bound as a plain pointer: the binder does not own it but watches its lifetime. The state
    // above is shared and owned by the binder.
    i.Bind(store);
  });
  Context* c = ContextOf(root);
  ASSERT_NE(c->Get<MenuState>(), nullptr);
  EXPECT_EQ(c->Get<MenuState>(), c->Get<MenuState>());
  EXPECT_EQ(c->Get<StoreComponent>(), store);
  // The context's own binders can be looked up like other instances, and give the very objects the
  // accessors return.
  EXPECT_EQ(c->Get<InjectionBinder>(), &c->GetInjectionBinder());
  EXPECT_EQ(c->Get<CommandBinder>(), &c->GetCommandBinder());

  LogCapture log;
  SceneObject::Destroy(store->Object());
  Frame();
  EXPECT_EQ(c->Get<StoreComponent>(), nullptr);
  EXPECT_TRUE(log.Contains("has been destroyed"));
  EXPECT_EQ(c->Get<std::string>(), nullptr);
  // Checks just the start of the name, as the full spelling of the string class differs between
  // standard libraries.
  EXPECT_TRUE(log.Contains("nothing is bound as std::"));
}

// Removal and teardown --------------------------------------------------------------------------

TEST_F(BindingTest, ViewLeavingRemovesItsMediator) {
  SceneObject* root;
  SceneObject* gone;
  {
    BuildScope scope;
    root = SceneObject::Create("Root");
    root->AddComponent<LateContextView>();
    auto* p = root->AddComponent<RecordingPackage>();
    p->tag = "p";
    p->bind = BindEverything;
    gone = SceneObject::Create("Gone", root);
    gone->AddComponent<PanelView>();
    SceneObject::Create("Stays", root)->AddComponent<PanelView>();
  }
  SceneObject::Destroy(gone);
  Frame();  // destruction comes at the end of the frame: "Gone" still starts, and leaves at once
  Context* c = ContextOf(root);
  EXPECT_EQ(c->ViewCount(), 1u);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:MapBindings", "p:PostBindings", "p:Launch", "StartCommand",
                                              "register Gone", "register Stays", "remove Gone"}));

  // A view component destroyed alone takes its mediator with it; the object stays.
  g_log.clear();
  SceneObject* stays = root->FindChild("Stays");
  // Destroys the component and not its object, so the mediator has to be removed by the view's
  // leaving rather than by the object's end.
  SceneObject::Destroy(stays->GetComponent<PanelView>());
  Frame();
  EXPECT_EQ(g_log, std::vector<std::string>{"remove Stays"});
  EXPECT_EQ(stays->GetComponent<PanelMediator>(), nullptr);
  EXPECT_EQ(c->ViewCount(), 0u);
}

TEST_F(BindingTest, DestroyingTheRootRemovesEveryMediatorAndNothingRunsAfterwards) {
  SceneObject* root = BuildRoot("Root");
  SceneObject* a = SceneObject::Create("A", root);
  a->AddComponent<PanelView>();
  // B sits two levels beneath A, so the expected order, A before B, covers nested views as well.
  SceneObject::Create("B", SceneObject::Create("Holder", a))->AddComponent<PanelView>();
  Frame();
  Context* c = ContextOf(root);
  c->Get<RetainSignal>()->Dispatch();
  std::shared_ptr<Command> retained = RetainingCommand::last.lock();
  ASSERT_TRUE(retained);
  g_log.clear();

  // From here on each destroyed PanelMediator dispatches the held signal, which would note "ping"
  // if the signal were still bound.
  PanelMediator::pingWhenDestroyed = true;
  SceneObject::Destroy(root);
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"remove A", "remove B"}));  // and no "ping" from the mediators
  EXPECT_TRUE(World::Get().Scenes().front()->RootObjects().empty());

  // The retained command survives only through the test's handle, with no context.
  EXPECT_TRUE(retained->IsClean());
  EXPECT_FALSE(retained->IsRetained());
  EXPECT_EQ(retained->GetContext(), nullptr);
  // Calls on a command that has lost its context must be harmless. Retain must not create a new
  // owner either: the reset below has to free the command.
  retained->Release();
  retained->Retain();
  {
    LogCapture log;
    EXPECT_EQ(retained->Get<PingSignal>(), nullptr);
    EXPECT_TRUE(log.Contains("a command has no context"));
  }
  retained.reset();
  EXPECT_TRUE(RetainingCommand::last.expired());
  g_log.clear();
  // Three seconds in total, well past the 1 second delays of both mediators and of the retained
  // command.
  for (int i = 0; i < 3; ++i) Frame(1.f);
  EXPECT_TRUE(g_log.empty());  // the mediators' and the command's delayed calls never run
}

TEST_F(BindingTest, UnloadingTheSceneTearsItsContextDownAtOnce) {
  SceneObject* root = BuildRoot("Root");
  SceneObject::Create("A", root)->AddComponent<PanelView>();
  Frame();
  ContextView* view = root->GetComponent<ContextView>();
  Context* c = view->GetContext();
  // Taken before the unload, because GetContext gives null after the teardown.
  PingSignal* ping = c->Get<PingSignal>();
  g_log.clear();
  World::Get().UnloadScene(root->GetScene());
  // Checked with no frame in between, so the mediator was removed inside UnloadScene itself.
  EXPECT_EQ(g_log, std::vector<std::string>{"remove A"});
  EXPECT_EQ(ping->BindingCount(), 0u);
  ping->Dispatch();  // still in memory until the end of the frame, bound to nothing
  EXPECT_EQ(g_log, std::vector<std::string>{"remove A"});
  // Lets the end of the frame pass. The signal pointer must not be used after this.
  Frame();
}

}  // namespace
