#include <filesystem>

#include "platform/base/text.h"
#include "platform/engine/device/display.h"
#include "rig/host_test.h"

namespace {

constexpr int kShares = 12;

/// Takes its share of the bound classes through abuse.lua, with the temporary folder as the working one.
class AbuseTest : public HostTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    CopyFromRepository("tests/script_api/abuse.lua", "assets/Lua/Abuse.lua");
    options.width = 160;
    options.height = 90;
    std::filesystem::current_path(folder.Path());
  }

  void TearDown() override {
    application.reset();
    std::filesystem::current_path(m_formerFolder);
    log.Take("");
  }

 private:
  std::filesystem::path m_formerFolder = std::filesystem::current_path();
};

TEST_P(AbuseTest, NoArgumentCrashesTheHostAndNilPassesForEveryObject) {
  const std::string names = Eval("table.concat(require('Abuse').ClassNames(), ' ')");
  Engine::Service<Engine::Display>();
  const auto classes = Split(names, ' ');
  ASSERT_GT(classes.size(), 100u);

  for (std::size_t i = GetParam(); i < classes.size(); i += kShares) {
    // Shown when the process dies.
    fmt::print(stderr, "{}\n", classes[i]);
    Lua(fmt::format("abuse = require('Abuse').Steps('{}')", classes[i]));
    // A member that restarts the scripts ends its class's turn.
    while (Eval("not abuse or abuse() == 'done'") != "true") Step();
    EXPECT_EQ(Eval("require('Abuse').Faults()"), "") << classes[i];
    log.Take("");
  }
}

INSTANTIATE_TEST_SUITE_P(Share, AbuseTest, testing::Range(0, kShares));

}  // namespace
