/*
 * Checks the Lua cipher and Base64 functions against the openssl command, fixed byte sequences and
 * error texts. Each test passes Lua source to Eval or LuaError and compares the printed result, so
 * text crosses the script boundary as UTF-8. AES and DES share a calling form but differ on bad
 * input, which has a test of its own.
 */
#include "rig/host_test.h"
#include "rig/programs.h"

using CiphersTest = HostTest;
using testing::HasSubstr;

TEST_F(CiphersTest, MatchTheOpensslCommand) {
  // The text has 29 bytes, so both ciphers must pad it to 32, and its first 16 fill one AES block
  // exactly.
  const std::string text = "sixteen bytes...and ünïcode";
  const struct {
    std::string cipher, options, key;
    // How many bytes of the key go to openssl. DES uses the first eight of a longer key, here
    // "only eig", while AES picks its variant by the full length.
    std::size_t keyLength;
  } cases[] = {{"AES", "-aes-128-ecb", "0123456789abcdef", 16},
               {"AES", "-aes-192-ecb", "0123456789abcdef01234567", 24},
               {"AES", "-aes-256-ecb", "0123456789abcdef0123456789ABCDEF", 32},
               {"DES", "-des-ecb -provider legacy -provider default", "only eight of these count", 8}};
  for (const auto& [cipher, flags, key, keyLength] : cases) {
    std::string hex;
    for (const char letter : key.substr(0, keyLength)) hex += fmt::format("{:02x}", int{letter});
    const std::string secret =
        RunCommand(fmt::format("printf '{}' | openssl enc {} -K {} -a -A", text, flags, hex)).output;
    EXPECT_EQ(Eval(fmt::format("{}Encrypt.Encrypt('{}', '{}')", cipher, text, key)), secret);
    EXPECT_EQ(Eval(fmt::format("{}Encrypt.Decrypt('{}', '{}')", cipher, secret, key)), text);
  }
}

TEST_F(CiphersTest, ByteArraysTakeTheByteForm) {
  Write("assets/plain.bin", std::string("a\0b", 3));
  // The zero byte must survive both ways. Three bytes pad to one block of 16, so a length of 16
  // shows raw bytes; their Base64 form would have 24 characters.
  Lua("key = '0123456789abcdef' secret = AESEncrypt.Encrypt(Zarn.FileUtils.Instance:GetDataFromFile('plain.bin'), "
      "key)");
  EXPECT_EQ(Eval("secret.Length, AESEncrypt.Decrypt(secret, key):ToText() == 'a\\0b'"), "16 true");
}

TEST_F(CiphersTest, OnlyDesDecryptionForgives) {
  // Empty and nil texts come back as they are before the key is looked at, so "bad" raises no
  // error.
  EXPECT_EQ(Eval("AESEncrypt.Encrypt('', 'bad'), DESEncrypt.Encrypt(nil, 'bad')"), " nil");
  EXPECT_THAT(LuaError("AESEncrypt.Encrypt('text', 'ten bytes!')"), HasSubstr("not 10"));
  // The Base64 stands for "plain", whose five bytes are no whole block.
  EXPECT_THAT(LuaError("AESEncrypt.Decrypt('cGxhaW4=', '0123456789abcdef')"), HasSubstr("cannot decrypt"));
  EXPECT_THAT(LuaError("DESEncrypt.Encrypt('text', '7 bytes')"), HasSubstr("8 ASCII"));
  EXPECT_THAT(LuaError("DESEncrypt.Encrypt('text', 'ééééééééé')"), HasSubstr("8 ASCII"));
  // DES hands back the decoded bytes when they cannot be decrypted, whether the key or the length
  // is at fault, and the input itself when it is not even Base64.
  EXPECT_EQ(Eval("DESEncrypt.Decrypt('cGxhaW4=', 'short'), DESEncrypt.Decrypt('cGxhaW4=', '12345678')"), "plain plain");
  EXPECT_EQ(Eval("DESEncrypt.Decrypt('no Base64!', '12345678')"), "no Base64!");
}

TEST_F(CiphersTest, Base64KnowsNamedEncodings) {
  // UTF-16 means little-endian without a byte-order mark: é中 becomes E9 00 2D 4E.
  const std::array<std::string, 3> cases[] = {{"UTF-8", "é中", "w6nkuK0="},
                                              {"utf-16", "é中", "6QAtTg=="},
                                              {"gb2312", "中", "1tA="},
                                              {"iso-8859-1", "é", "6Q=="}};
  for (const auto& [encoding, text, base64] : cases) {
    EXPECT_EQ(Eval(fmt::format("Base64Encrypt.EncodeBase64('{}', '{}')", encoding, text)), base64);
    EXPECT_EQ(Eval(fmt::format("Base64Encrypt.DecodeBase64('{}', '{}')", encoding, base64)), text);
  }
  // A character that the encoding lacks turns into a question mark, so the bytes are those of
  // "a?b".
  EXPECT_EQ(Eval("Base64Encrypt.EncodeBase64('ascii', 'a中b')"), "YT9i");
  EXPECT_THAT(LuaError("Base64Encrypt.EncodeBase64('runes', 'a')"), HasSubstr("runes"));
  EXPECT_THAT(LuaError("Base64Encrypt.DecodeBase64('utf-8', '!')"), HasSubstr("Base64"));
}

TEST_F(CiphersTest, Base64DecodingGivesTheInputBackForBytesThatTheEncodingLacks) {
  // FF, a cut sequence, an overlong one, a surrogate; a non-ASCII byte; half a unit; a surrogate without its pair.
  const std::pair<const char*, const char*> invalid[] = {
      {"utf-8", "/w=="}, {"utf-8", "YWLD"},  {"utf-8", "YcCv"},      {"utf-8", "Ye2ggA=="},
      {"ascii", "w6k="}, {"utf-16", "YQ=="}, {"utf-16", "ANhhAA=="},
  };
  // The result is the Base64 text itself, not a partly decoded string.
  for (const auto& [encoding, base64] : invalid) {
    EXPECT_EQ(Eval(fmt::format("Base64Encrypt.DecodeBase64('{}', '{}')", encoding, base64)), base64) << base64;
  }
  // A byte-order mark and U+FFFD itself are characters like any other.
  const std::string mark = "\xEF\xBB\xBF";
  // For UTF-16, "//5hAA==" holds FF FE 61 00; the mark is kept and comes out as EF BB BF before
  // the "a".
  const std::array<std::string, 3> valid[] = {
      {"utf-8", "77u/YQ==", mark + "a"}, {"utf-8", "77+9", "\xEF\xBF\xBD"}, {"utf-16", "//5hAA==", mark + "a"}};
  for (const auto& [encoding, base64, text] : valid) {
    EXPECT_EQ(Eval(fmt::format("Base64Encrypt.DecodeBase64('{}', '{}')", encoding, base64)), text) << base64;
  }
}
