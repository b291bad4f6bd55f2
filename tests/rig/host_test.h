#pragma once

#include "rig/engine_test.h"

/// A live host that runs a game packed in a temporary folder:
///
///     TEST_F(HostTest, ReadsItsFiles) {
///       Write("assets/a.txt", "hello");
///       EXPECT_EQ(Eval("Zarn.FileUtils.Instance:LuaGetDataFromFile('a.txt')"), "hello");
///     }
///
/// Write the game's files and change `options` first. The host starts with the first script that is run, or with
/// `Start`; what is in the data folder by then is there at start-up. Scripts have a global `note(...)`, whose texts
/// `Notes()` takes.
class HostTest : public EngineTest {
 protected:
  HostTest();

  /// Writes a file of the game's folder. Unless a test writes "assets/Lua/App/Main.lua", "Main" does nothing.
  void Write(std::string_view name, std::string_view content);
  /// Copies a file or folder of the repository to `name` in the game's folder.
  void CopyFromRepository(std::string_view source, std::string_view name);
  /// Packs the game into `options.packagePath`.
  void Pack();
  /// Packs the game and starts a new host, ending the former one; false when start-up failed. No frame has run yet.
  bool Start();

  /// Runs statements; a script error fails the test.
  void Lua(std::string_view script);
  /// The values of an expression as `tostring` gives them, with a blank between each two.
  std::string Eval(std::string_view expression);
  double Number(std::string_view expression);
  /// The error that the statements raise; the test fails when they raise none.
  std::string LuaError(std::string_view script);

  using EngineTest::StepUntil;
  /// Steps until a Lua expression is true.
  bool StepUntil(std::string_view expression);
  /// What `note` was given since the last call: each note's values with blanks between, and "; " between notes.
  std::string Notes();

 private:
  std::string Run(std::string_view script);
};
