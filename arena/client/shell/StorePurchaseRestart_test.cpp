// A gem pack bought in the local store by a process that is killed on its way to the grant: the
// next start, on the same data, credits it exactly once.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "arena/client/accounts/login/IAPManager.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/shell/GlobalListener.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/server/player/CurrencyManager.h"
#include "platform/services/PurchasesLocal.h"

using arena::server::LocalServerManager;
using road_testing::RoadTest;

namespace {

namespace fs = std::filesystem;

class StorePurchaseRestartTest : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    const char* out = std::getenv("ZORV_TEST_OUTPUT");
    fs::path dir = fs::path(out ? out : fs::temp_directory_path().string()) / "store_purchase_restart";
    fs::remove_all(dir);
    fs::create_directories(dir);
    folder = dir.string();
  }
  void TearDown() override {
    platform::Purchases::SetInstance(nullptr);
    IAPManager::ResetForTests();
    RoadTest::TearDown();
  }

  // A start of the purchase service on the store's file, with a gem store to take its deliveries.
  std::shared_ptr<platform::LocalPurchases> StartStore() {
    IAPManager::ResetForTests();
    auto store = std::make_shared<platform::LocalPurchases>(storePath);
    store->SetConfirmation(platform::LocalPurchases::Confirmation::Immediate);
    platform::Purchases::SetInstance(store);
    if (!iap) iap = platform::SceneObject::Create("IAP")->AddComponent<IAPManager>();
    iap->StartPurchaseService();
    app.Step(3);
    return store;
  }
  static int32_t SavedGems() {
    auto account = Saved<UserDefaultData>("UserDefaultData");
    return account ? account->Gem : -1;
  }

  std::string folder, storePath;
  IAPManager* iap = nullptr;
};

TEST_F(StorePurchaseRestartTest, AProcessKilledBeforeOrAfterTheGrantsSaveIsCreditedOnceAtTheNextStart) {
  for (const bool killedAfterSave : {false, true}) {
    SCOPED_TRACE(killedAfterSave ? "killed after the grant's save" : "killed before the grant's save");
    storePath = folder + (killedAfterSave ? "/after.sqlite" : "/before.sqlite");
    Player()->CurrencyManager->SetNewBalance("GM", 0);
    ASSERT_TRUE(Player()->SavePlayerDataLocally());
    const int32_t pack = 100;  // gems of product 438

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      StartStore();
      // The grant begins; the parent kills the process at the point under test.
      struct KilledShell : ShellPort {
        bool afterSave = false;
        int readyFd = -1;
        int32_t RedeemPurchase(const std::string& itemId, const std::string& transaction) override {
          if (afterSave) GlobalListener::Instance()->RedeemPurchase(CatalogItem{itemId, "", "", "", {}}, transaction);
          if (::write(readyFd, "k", 1) != 1) ::_exit(4);
          for (;;) ::pause();
        }
      } shell;
      shell.afterSave = killedAfterSave;
      shell.readyFd = ready[1];
      platform::Lease lent = ShellPort::Lend(&shell);
      iap->BuyProductID("438");
      app.Step(10);
      ::_exit(3);  // never reached the grant
    }
    ::close(ready[1]);
    pollfd fd{ready[0], POLLIN, 0};
    char byte = 0;
    const bool reached = ::poll(&fd, 1, 60000) == 1 && ::read(ready[0], &byte, 1) == 1;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ASSERT_TRUE(reached) << "the child ended with " << status;
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(SavedGems(), killedAfterSave ? pack : 0);

    // A fresh start on the same data: the saved player signs in, then the store delivers what is pending.
    LocalServerManager::OnLoginResult(platform::BackendLoginResult{});
    ASSERT_NE(Player(), nullptr);
    const PlayerCombinedPayLoad payLoad = Player()->CreatePayLoad();
    Store()->UpdatePlayerData(&payLoad);
    auto store = StartStore();
    EXPECT_EQ(store->PendingCount(), 0);
    EXPECT_EQ(SavedGems(), pack);
    EXPECT_EQ(*Player()->CurrencyManager->GetCurrency().Find("GM"), pack);
    StartStore();
    EXPECT_EQ(SavedGems(), pack) << "a third start credits nothing more";
  }
}

}  // namespace
