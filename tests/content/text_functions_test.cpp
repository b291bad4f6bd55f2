/*
 * Checks the digest and gzip functions that Lua calls against the md5sum and gzip programs.
 */
#include "rig/host_test.h"
#include "rig/programs.h"

using TextFunctionsTest = HostTest;

TEST_F(TextFunctionsTest, DigestsMatchMd5sum) {
  Write("assets/packed.txt", "");
  const std::string file = folder.Write("data/large", std::string(200'001, 'x'));
  const std::string digest = RunCommand("md5sum " + file).output.substr(0, 32);
  EXPECT_EQ(Eval("Zarn.Md5.FileGen('" + file + "')"), digest);
  EXPECT_EQ(Eval("Zarn.Md5.Gen(('x'):rep(200001))"), digest);
  EXPECT_EQ(Eval("Zarn.Md5.FileGen('absent')"), "");
  // A packed file raises an error, unlike an absent one, which gives an empty digest.
  EXPECT_NE(LuaError("Zarn.Md5.FileGen('packed.txt')"), "");
  EXPECT_EQ(Eval("Zarn.Md5.DeleteControlChar('a\\t\\0é\\127 \\r\\n')"), "aé ");
}

TEST_F(TextFunctionsTest, UnzipsWhatGzipWrote) {
  // Two gzip streams in a row must unpack as one text. Forty base64 characters are 30 bytes, which
  // cuts the first stream short.
  const std::string text = RunCommand("(head -c 600000 /dev/zero | gzip; printf end | gzip) | base64 -w0").output;
  EXPECT_EQ(Eval("Zarn.ZLibUtils.UnzipBase64ToString('" + text + "') == ('\\0'):rep(600000) .. 'end'"), "true");
  EXPECT_THAT(LuaError("Zarn.ZLibUtils.UnzipBase64ToString('" + text.substr(0, 40) + "')"), testing::HasSubstr("gzip"));
}
