/*
 * Exercises the context fixture with a small shop package, then the package check with a package
 * that is wrong in three ways. Commands and mediators append to one shared log, so the first test
 * can check the order of start command, mediation and purchase as well as their effects. The
 * second test reads the problem lines instead, and ends by running the same check on the shop
 * package to show that a sound one gives none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/ContextFixture.h"

namespace platform::testing {
namespace {

// Shared by the whole process; a test that compares its contents must clear it first.
std::vector<std::string> g_log;

class OpenCommand : public Command {
 public:
  void Execute() override { g_log.push_back("open"); }
};
class OpenSignal : public Signal<std::shared_ptr<OpenCommand>> {};
class BuyCommand : public Command {
 public:
  std::string Item;
  // Takes the dispatched value before Execute runs: dispatching \"sword\" logs \"buy sword\".
  void SetPayload(const std::string& item) { Item = item; }
  // Waits for the shop's answer.
  void Execute() override {
    g_log.push_back("buy " + Item);
    // Keeps the command after Execute returns. Without it the test could not read Item back
    // through Retained.
    Retain();
  }
};
class BuySignal : public Signal<std::string> {};
class ShopView : public View {};
class ShopMediator : public MediatorOf<ShopView> {
 protected:
  void OnRegister() override { g_log.push_back("mediated " + GetView()->Object()->Name()); }
};

class ShopContext : public SignalContext<OpenSignal, OpenCommand> {
 public:
  using SignalContext::SignalContext;
};
class ShopContextView : public ContextView {
 protected:
  void Initialise() override { CreateContext<ShopContext>(*this); }
  // Starting here and not in Initialise lets the package and the scene's views be added first; the
  // start command then precedes the first mediation.
  void OnFirstFrame() override { StartContext(); }
};
class ShopPackage : public BindingPackage {
 protected:
  // Binds each signal and view once, which the clean result at the end of the second test depends
  // on.
  void MapBindings(CommandBinder& c, InjectionBinder&, MediationBinder& m) override {
    c.Bind<OpenSignal, OpenCommand>();
    c.Bind<BuySignal, BuyCommand>();
    m.Bind<ShopView, ShopMediator>();
  }
};

TEST(ContextFixture, BuildsTheContextRegistersViewsDispatchesAndReadsWhatWasLeft) {
  // The whole log is compared below, so entries from another test would break the match.
  g_log.clear();
  ContextFixture fixture;
  ShopView* built = nullptr;
  fixture.Build<ShopContextView, ShopPackage>("Shop", [&](SceneObject& root) {
    built = SceneObject::Create("Counter", &root)->AddComponent<ShopView>();
  });
  ASSERT_NE(fixture.GetContext(), nullptr);
  EXPECT_TRUE(fixture.GetContext()->IsStarted());
  // The view built with the scene starts after the context: its mediator comes after the start command.
  EXPECT_EQ(g_log, (std::vector<std::string>{"open", "mediated Counter"}));
  EXPECT_NE(ContextFixture::MediatorOf<ShopMediator>(built), nullptr);

  // With no parent given the view goes under the root, and AddView runs the frame that mediates
  // it.
  ShopView* added = fixture.AddView<ShopView>("Shelf");
  EXPECT_NE(ContextFixture::MediatorOf<ShopMediator>(added), nullptr);
  EXPECT_TRUE(fixture.Dispatch<BuySignal>(std::string("sword")));
  // An assertion, since the next line indexes the first element.
  ASSERT_EQ(fixture.Retained<BuyCommand>().size(), 1u);
  EXPECT_EQ(fixture.Retained<BuyCommand>()[0]->Item, "sword");
  EXPECT_EQ(fixture.RetainedCount(), 1u);
  EXPECT_TRUE(fixture.BindingTableProblems().empty());
  // Reading the retained commands and checking the tables ran no further command.
  EXPECT_EQ(g_log.back(), "buy sword");
}

class LooseSignal : public Signal<> {};
class OtherView : public View {};
class OtherMediator : public MediatorOf<OtherView> {};
class FaultyPackage : public BindingPackage {
 protected:
  void MapBindings(CommandBinder& c, InjectionBinder& i, MediationBinder& m) override {
    c.Bind<BuySignal, BuyCommand>();
    // The repeat is deliberate and should give one line for the duplicate.
    c.Bind<BuySignal, BuyCommand>();
    // Known to the injection binder but given no command, so its binding count is zero.
    i.Bind(std::make_shared<LooseSignal>());
    m.Bind<ShopView, ShopMediator>();
    // The test builds no OtherView, so this binding is reported, while the one above is met by the
    // hidden ShopView.
    m.Bind<OtherView, OtherMediator>();
  }
};

TEST(ContextFixture, ThePackageCheckNamesAnUnboundSignalATwiceMadeBindingAndAMissingView) {
  const std::vector<std::string> problems = PackageBindingProblems<FaultyPackage>([](SceneObject& root) {
    SceneObject* hidden = SceneObject::Create("Hidden", &root);
    hidden->AddComponent<ShopView>();
    hidden->SetActive(false);  // an inactive view is there all the same
  });
  // Searches for a fragment, since each full line carries namespace-qualified type names and the
  // order of lines is not under test.
  auto has = [&](const std::string& part) {
    for (const auto& p : problems)
      if (p.find(part) != std::string::npos) return true;
    return false;
  };
  // The exact count also proves that the inactive ShopView adds no fourth line.
  EXPECT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
  EXPECT_TRUE(has("LooseSignal is bound to no command"));
  EXPECT_TRUE(has("BuySignal is bound to platform::testing::(anonymous namespace)::BuyCommand twice"));
  EXPECT_TRUE(has("OtherView is bound to platform::testing::(anonymous namespace)::OtherMediator but no such view"));
  EXPECT_TRUE(PackageBindingProblems<ShopPackage>([](SceneObject& root) {
                SceneObject::Create("Counter", &root)->AddComponent<ShopView>();
              }).empty());
}

}  // namespace
}  // namespace platform::testing
