/*
 * Stores preferences, replaces the running application by a new one and reads them back, also from
 * files that are cut off. The files hold texts with their length in front, such as 5:level, for
 * kind, key and value in turn.
 */
#include "platform/engine/assets/preferences.h"

#include "platform/base/files.h"
#include "rig/engine_test.h"

using Engine::Preferences;

namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesOutliveTheRun) {
  // The explicit length keeps the zero byte inside the text; the 3: in it looks like a length of
  // the file format.
  const std::string awkward("a\n3:\0\xff", 6);
  Preferences::Get().SetInt("level", -12);
  Preferences::Get().SetFloat("volume", 0.1f);
  Preferences::Get().SetString(awkward, awkward);
  Preferences::Get().SetInt("gone", 1);
  Preferences::Get().DeleteKey("gone");
  application.emplace(options);

  EXPECT_EQ(Preferences::Get().GetInt("level"), -12);
  EXPECT_EQ(Preferences::Get().GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::Get().GetString(awkward), awkward);
  EXPECT_EQ(Preferences::Get().GetString("level", "other kind"), "other kind");
  EXPECT_FALSE(Preferences::Get().HasKey("gone"));
}

TEST_F(PreferencesTest, APauseSavesAndAHalfWrittenDraftDoesNoHarm) {
  Preferences::Get().SetInt("level", 3);
  application->SetPaused(true);
  Step();
  EXPECT_TRUE(Files::IsFile(folder / "data/preferences.txt"));

  // The draft announces four characters for its value but has one.
  folder.Write("data/preferences.txt.part", "1:i5:level4:9");
  application.emplace(options);
  EXPECT_EQ(Preferences::Get().GetInt("level"), 3);
}

TEST_F(PreferencesTest, ADamagedFileIsReportedAndKeepsWhatCanBeRead) {
  // Written before the first Get of this test, which is when the file is read. The second entry
  // announces 999 characters and has one, so only the first survives.
  folder.Write("data/preferences.txt", "1:i1:a1:7\n1:s1:b999:x");
  EXPECT_EQ(Preferences::Get().GetInt("a"), 7);
  EXPECT_EQ(log.Take("preferences.txt: it is cut short"), 1);
}

}  // namespace
