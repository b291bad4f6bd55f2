/*
 * Loads screens, sprites, atlases, materials and scenes through the static calls of AssetsUtils,
 * and checks that each reference taken can be given back and that bad content ends in a null or a
 * named failure. PlayWith packs a small game and starts it; after that, tests ask for assets by
 * path without an extension. Loads made with LoadAsync finish while frames are stepped, so
 * LoadOverFrames turns them into a plain return value. PutUpdate and PutManifest put content of
 * the test's own in front of the packed bundles, and must come after PlayWith.
 */
#include "content/assets_utils.h"

#include "content/file_utils.h"
#include "content/packed_test.h"
#include "content/sprites_container.h"
#include "platform/base/base64.h"
#include "platform/base/zip_reader.h"
#include "platform/base/zip_writer.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/scenes.h"

using namespace Engine;
using Assets = Zarn::AssetsUtils;
using testing::HasSubstr;

namespace {

constexpr Color32 kRed{255, 0, 0}, kBlue{0, 0, 255};

// The doubled braces are fmt's escape for literal ones, so the inner {} alone is filled in:
// Showing("UI/Back") gives a template with one SpritesContainer whose list holds the sprite
// UI/Back.
std::string Showing(std::string_view sprite) {
  return fmt::format(R"({{"components": [{{"type": "SpritesContainer", "spriteList": [{{"sprite": "{}"}}]}}]}})",
                     sprite);
}

class AssetsUtilsTest : public PackedTest {
 protected:
  /// Two screens that share a picture, and an atlas.
  void PlayWith(Game game = {}) {
    // The caller's entries are already in the game and these join them. The pictures differ in
    // size and colour so that a test can tell from a sprite's rect or pixels which file it came
    // from.
    game.insert({{"bundles/UI/A.template", Showing("UI/Back")},
                 {"bundles/UI/B.template", Showing("UI/Back")},
                 {"bundles/UI/Back.png", Png(4, 4)},
                 {"bundles/UI/Icons/.atlas", ""},
                 {"bundles/UI/Icons/sword.png", Png(5, 9, kRed)},
                 {"bundles/UI/Icons/sword.png.import", R"({"border": [1, 2, 1, 2]})"},
                 {"bundles/UI/Icons/shield.png", Png(7, 3, kBlue)}});
    Play(game);
    Assets::Instance().Init();
  }

  // Fails on a null object, and at(0) throws on an empty list. The returned Ref stays usable after
  // an unload, which is how the tests can still ask whether the sprite was destroyed.
  static Ref<Sprite> SpriteOf(const SceneObject* object) {
    return Require(object).RequireComponent<SpritesContainer>().spriteList.at(0).sprite;
  }

  // The optional separates a callback that has not run yet from one that ran with null. LoadAsync
  // must not call back before it returns, and stepping goes on until it has, because the callback
  // writes to a local of this method. A failed load comes back as nullptr.
  SceneObject* LoadOverFrames(const std::string& path) {
    std::optional<SceneObject*> result;
    Assets::LoadAsync(path, [&](const Ref<SceneObject>& root) { result = root.Get(); });
    EXPECT_FALSE(result);
    StepUntil([&] { return result.has_value(); });
    return result.value_or(nullptr);
  }

  // Places a bundle in an update folder that is searched before the package. The purge is needed
  // because paths once found are remembered, so an earlier load would keep leading to the packed
  // bundle.
  void PutUpdate(const std::string& bundle, std::string_view content) {
    folder.Write("data/Update/assetbundle/rawassets/" + bundle, content);
    Zarn::FileUtils::Instance().AddSearchPath(folder / "data/Update");
    Zarn::FileUtils::Instance().PurgeCachedEntries();
  }

  /// Replaces the bundle manifest with one of that text.
  void PutManifest(const std::string& text) {
    ZipWriter bundle;
    bundle.Add("index.json", ToBytes(R"({"files": [{"path": "AssetBundleManifest.json"}]})"));
    bundle.Add("files/AssetBundleManifest.json", ToBytes(text));
    // The "../" steps out of rawassets: the file becomes data/Update/assetbundle/assetbundle.
    // UnloadAll follows, so nothing loaded under the former manifest is left when the test makes
    // its own loads.
    PutUpdate("../assetbundle", AsText(bundle.Finish()));
    Assets::UnloadAll();
  }
};

// Three loads reach one bundle, two through Load and one over frames, so the root outlives two
// Unloads and goes with the third. Case and the kind of slash make no difference to the path, in
// loading or in unloading. The picture's bundle was held by the screen alone and is unloaded with
// it, once.
TEST_F(AssetsUtilsTest, ABundleLastsUntilItsLastReferenceIsGivenBack) {
  PlayWith();
  const Handle<SceneObject> root = Assets::Load("UI/A");
  EXPECT_EQ(root, Assets::Load("ui\\a"));
  EXPECT_EQ(root, LoadOverFrames("UI/A")) << "and this adds no reference";
  const Ref<Sprite> sprite = SpriteOf(root.Get());

  Assets::Unload("UI\\A");
  Assets::Unload("UI/A");
  EXPECT_TRUE(root);
  Assets::Unload("UI/A");
  EXPECT_FALSE(root);
  EXPECT_TRUE(sprite->IsDestroyed());
  EXPECT_EQ(log.Take("unload rawassets/ui/back"), 1);

  EXPECT_FALSE(Assets::Load("UI/None"));
  EXPECT_FALSE(Assets::Load("UI/Back")) << "it is no template";
}

TEST_F(AssetsUtilsTest, ASharedDependencySurvivesByEitherRoad) {
  PlayWith();
  // Both rounds run in the same game. Had the first left a reference behind, the sprite would
  // still be alive at the end of the second.
  for (const bool firstAtOnce : {true, false}) {
    const Ref<Sprite> sprite = SpriteOf(firstAtOnce ? Assets::Load("UI/A") : LoadOverFrames("UI/A"));
    EXPECT_EQ(SpriteOf(LoadOverFrames("UI/B")), sprite);
    Assets::Unload("UI/B");
    EXPECT_TRUE(IsAlive(sprite));
    Assets::Unload("UI/A");
    EXPECT_FALSE(IsAlive(sprite));
  }
}

TEST_F(AssetsUtilsTest, ALoadInFlightCanBeOvertakenCancelledOrUnloaded) {
  PlayWith();
  // Fails the test when it is called. Unloading a path whose load is pending and cancelling the
  // load must both drop the callback, and the frames stepped further down would show it if they
  // did not.
  const auto never = [](const Ref<SceneObject>&) { ADD_FAILURE(); };
  Assets::LoadAsync("UI/B", never);
  Assets::Unload("UI/B");
  Assets::CancelAysnc(Assets::LoadAsync("UI/A", never));

  // The callback holds a copy of this pointer, so the use count is 2 while the load is pending and
  // returns to 1 once the callback is let go.
  const auto late = std::make_shared<Handle<SceneObject>>();
  // This is the third LoadAsync since the game started, and it gets the number 3 although the two
  // before it were dropped.
  EXPECT_EQ(Assets::LoadAsync("UI/A", [late](const Ref<SceneObject>& root) { *late = root; }), 3);
  const Handle<SceneObject> root = Assets::Load("UI/A");
  StepUntil([&] { return static_cast<bool>(*late); });
  EXPECT_EQ(*late, root);
  EXPECT_EQ(late.use_count(), 1) << "a finished load forgets its callback";

  Assets::Unload("UI/A");
  EXPECT_TRUE(root);
  // The pending load and the Load that overtook it took a reference each, and one has been given
  // back. Asking for 5 with 1 left logs both numbers and still releases the bundle.
  Assets::Unload("UI/A", 5);
  EXPECT_FALSE(root);
  EXPECT_EQ(log.Take("LoadedAssetBundle release error 1 5"), 1);
}

TEST_F(AssetsUtilsTest, AnAtlasIsOneTextureAndCountsEveryLookup) {
  PlayWith();
  const Ref<Sprite> sword = Assets::LoadSpriteFromAltas("UI/Icons/sword");
  const Ref<Sprite> shield = Assets::LoadSpriteFromAltas("UI/Icons/shield");
  EXPECT_FALSE(Assets::LoadSpriteFromAltas("UI/Icons/none"));
  EXPECT_EQ(sword->GetTexture(), shield->GetTexture());
  EXPECT_EQ(sword->Border(), Vector4(1, 2, 1, 2));
  EXPECT_EQ(shield->GetRect().Size(), Vector2(7, 3));
  for (const auto& [sprite, color] : {std::pair(sword, kRed), std::pair(shield, kBlue)}) {
    // Min() - 1 and Max() are the pixels diagonally just outside the sprite, as Max() is one past
    // its last pixel. They must repeat the sprite's own colour, since filtering at the edge would
    // otherwise mix in whatever lies beside it in the atlas.
    for (const Vector2& outside : {sprite->GetRect().Min() - 1.f, sprite->GetRect().Max()}) {
      EXPECT_EQ(sprite->GetTexture()->Pixels().At(ToInt(outside.x), ToInt(outside.y)), color);
    }
  }
  // The pack road gives the very same sprite, and its reference is given back at once, so the
  // counting below concerns the atlas lookups.
  EXPECT_EQ(Assets::LoadSriteFromPack("UI/Icons/sword"), sword);
  Assets::Unload(Assets::PackPath("UI/Icons/sword"));

  // Three lookups were made, and the one for "none" counts although it found nothing. Giving back
  // 2 leaves 1, so the sword lives until the next Unload, which spells out the path that AltasPath
  // stands for.
  Assets::Unload(Assets::AltasPath("UI/Icons/sword"), 2);
  EXPECT_TRUE(IsAlive(sword));
  Assets::Unload("UI/Icons!Altas");
  EXPECT_FALSE(IsAlive(sword));
  EXPECT_FALSE(Assets::Instance().m_sc->Find("UI/Icons"));

  EXPECT_TRUE(Assets::LoadSpriteFromAltas("UI/Icons/sword"));
  // One reference is held and 9 are given back: that is logged once, and the atlas must load again
  // afterwards.
  Assets::Unload("UI/Icons!Altas", 9);
  EXPECT_EQ(log.Take("release error"), 1);
  EXPECT_TRUE(Assets::LoadSpriteFromAltas("UI/Icons/sword"));
  // A sprite name without a folder leads to no atlas, so the lookup fails instead of returning
  // null.
  FailureOf([] { Assets::LoadSpriteFromAltas("sword"); });
}

// The language folder may stand just before the file name (UI/zh/Back) or in front of the whole
// path (zh/UI/Icons). The widths show which file was taken: 8 instead of 4 for the picture, 2
// instead of 5 for the sword.
TEST_F(AssetsUtilsTest, LanguageVariantsLoadAndUnloadUnderThePlainPath) {
  PlayWith({{"resources/I18nSetting.json", R"({"lang": "zh"})"},
            {"bundles/UI/zh/Back.png", Png(8, 8)},
            {"bundles/zh/UI/Icons/.atlas", ""},
            {"bundles/zh/UI/Icons/sword.png", Png(2, 2)}});
  const Ref<Sprite> back = SpriteOf(Assets::Load("UI/A"));
  const Ref<Sprite> sword = Assets::LoadSpriteFromAltas("UI/Icons/sword");
  EXPECT_EQ(back->GetRect().width, 8);
  EXPECT_EQ(sword->GetRect().width, 2);
  Assets::Unload("UI/A");
  Assets::Unload("UI/Icons!Altas");
  EXPECT_FALSE(IsAlive(back) || IsAlive(sword));
}

TEST_F(AssetsUtilsTest, TheExpansionZipHoldsWhatNoRootHas) {
  // A second package is built just to obtain finished bundles, which are then copied into the
  // expansion zip without their leading "assets/". ui/back is in both places with different sizes,
  // and the width of 4 shows that the package's copy wins.
  const ZipReader other =
      ZipReader::FromFile(PackAs("other", {{"bundles/Big.txt", "far"}, {"bundles/UI/Back.png", Png(1, 1)}}));
  ZipWriter expansion;
  for (const std::string name : {"assetbundle/rawassets/big", "assetbundle/rawassets/ui/back"}) {
    expansion.Add(name, other.Read("assets/" + name));
  }
  // The path has to be set before PlayWith starts the game.
  options.expansionPath = folder.Write("main.obb", AsText(expansion.Finish()));
  PlayWith();
  EXPECT_EQ(Assets::LoadTextAsset("Big")->Text(), "far");
  EXPECT_EQ(Assets::LoadTexture2D("UI/Back")->Width(), 4);
}

TEST_F(AssetsUtilsTest, FaultyContentIsNamedAndGivesNull) {
  PlayWith();
  PutUpdate("ui/b", "no archive");
  EXPECT_FALSE(Assets::Load("UI/B"));
  EXPECT_FALSE(LoadOverFrames("UI/B"));
  Assets::Unload("UI/B");
  EXPECT_EQ(log.Take("cannot open the archive"), 2);
  EXPECT_EQ(log.Take("AssetBundleLoader LoadAssetBundle load rawassets/ui/b failed"), 2);

  ZipWriter bundle;
  bundle.Add("index.json", ToBytes(R"({"files": [{"path": "Back.png"}]})"));
  // The first 40 bytes of a PNG hold its 8-byte signature and the 25-byte header chunk, so the
  // file still looks like a picture but its pixel data is missing.
  bundle.Add("files/Back.png", ToBytes(Png(4, 4).substr(0, 40)));
  PutUpdate("ui/back", AsText(bundle.Finish()));
  EXPECT_FALSE(LoadOverFrames("UI/A"));
  EXPECT_FALSE(Assets::LoadSprite("UI/Back"));
  // One message for each load: the screen that depends on the picture, and the sprite asked for
  // directly.
  EXPECT_EQ(log.Take("ui/back/Back.png: "), 2);

  EXPECT_FALSE(LoadOverFrames("UI/None"));
  EXPECT_EQ(log.Take("LoadAssetBundleAsync request rawassets/ui/none Exception:"), 1);
}

TEST_F(AssetsUtilsTest, ATemplateWhoseRootWasDestroyedIsMadeAnew) {
  PlayWith();
  // Destroying the root does not give back the bundle's reference, so the next Load meets a loaded
  // bundle without its template object and has to build another.
  DestroyImmediate(Assets::Load("UI/A"));
  EXPECT_TRUE(SpriteOf(Assets::Load("UI/A")));
}

TEST_F(AssetsUtilsTest, AManifestWithAnEndlessChainFailsTheLoad) {
  PlayWith();
  std::string chain;
  // Entry 0 needs 1, 1 needs 2, and so on for 50000 links. The "last" entry is there because JSON
  // allows no comma at the end. The load must report the depth as a failure that can be caught,
  // not end the process.
  for (int i = 0; i < 50000; ++i) chain += fmt::format(R"("rawassets/{}": ["rawassets/{}"], )", i, i + 1);
  PutManifest(R"({"dependencies": {)" + chain + R"("last": []}})");
  EXPECT_THAT(FailureOf([] { Assets::LoadAsync("0", nullptr); }), HasSubstr("stack overflow"));
}

TEST_F(AssetsUtilsTest, AManifestWithACircleFailsTheLoadAndGivesBackWhatItTook) {
  PlayWith();
  // Each list names ui/back before the other screen, so references to the picture are already
  // taken when the circle shows itself. They have to be given back, or the single Unload in the
  // loop would not destroy the texture.
  PutManifest(R"({"dependencies": {"rawassets/ui/a": ["rawassets/ui/back", "rawassets/ui/b"],
                                    "rawassets/ui/b": ["rawassets/ui/back", "rawassets/ui/a"]}})");
  // Either road fails on what the other may have left behind.
  const std::function<void(const std::string&)> roads[] = {
      [](const std::string& path) { Assets::Load(path); },
      [](const std::string& path) { Assets::LoadAsync(path, nullptr); }};
  for (const auto& load : roads) {
    const Ref<Texture> back = Assets::LoadTexture2D("UI/Back");
    EXPECT_THAT(FailureOf([&] { load("UI/A"); }), HasSubstr("circle: rawassets/ui/a, rawassets/ui/b, rawassets/ui/a"));
    EXPECT_THAT(FailureOf([&] { load("UI/B"); }), HasSubstr("circle: rawassets/ui/b, rawassets/ui/a, rawassets/ui/b"));
    Assets::Unload("UI/Back");
    EXPECT_TRUE(back->IsDestroyed()) << "its one reference was the first load's";
  }
}

TEST_F(AssetsUtilsTest, AMaterialBringsItsShaderAndItsTexture) {
  // The material finds its shader by path, Fx/Glow, while Shader::Find knows it by the name in its
  // text, Effects/Soft. Shader and material share that path and are told apart by the type asked
  // for.
  PlayWith({{"bundles/Fx/Glow.shader", "@name Effects/Soft\n@pass alpha\nvec4 Shade() { return v_color; }"},
            {"bundles/Fx/Glow.material", R"({"shader": "Fx/Glow", "properties": {"_MainTex": "UI/Back"}})"}});
  const auto material = Assets::LoadAs<Material>("Fx/Glow");
  EXPECT_EQ(material->GetShader(), Shader::Find("Effects/Soft"));
  EXPECT_EQ(material->MainTexture()->Width(), 4);
  Assets::Unload("Fx/Glow");
  EXPECT_FALSE(Shader::Find("Effects/Soft"));
}

TEST_F(AssetsUtilsTest, ASceneOpensOnceItsBundleIsLoaded) {
  PlayWith({{"bundles/Scenes/Town.scene", R"({"objects": [)" + Showing("UI/Icons/shield") + "]}"}});
  // Before its bundle is loaded, the scene cannot be opened by name.
  FailureOf([] { Scenes::Get().Load("Town"); });
  bool loaded = false;
  Assets::LoadSceneAsync("Scenes/Town", [&](const Ref<EngineObject>&) { loaded = true; });
  StepUntil([&] { return loaded; });
  Scenes::Get().Load("Town");
  EXPECT_EQ(SpriteOf(SceneObject::Find("Object"))->Name(), "shield");
}

TEST_F(AssetsUtilsTest, LoadingAndUnloadingAScreenLeavesNothingBehind) {
  PlayWith();
  std::vector<Ref<Object>> made;
  for (int round = 0; round < 50; ++round) {
    // Rounds 0, 10, 20, 30 and 40 load over frames and the other 45 at once, so both roads are
    // mixed in one run.
    const SceneObject* root = round % 10 ? Assets::Load("UI/A") : LoadOverFrames("UI/A");
    SceneObject& screen = Assets::NewSceneObject(*root);
    made.insert(made.end(), {&screen, const_cast<SceneObject*>(root), SpriteOf(&screen),
                             Assets::LoadSpriteFromAltas("UI/Icons/sword")});
    Destroy(&screen);
    Assets::Unload("UI/A");
    Assets::Unload("UI/Icons!Altas");
    Step(2);
  }
  // A count of 1 means that the Ref in made is the last one. It also shows that each round made
  // new objects, since one met twice would be held twice here.
  for (const Ref<Object>& object : made) ASSERT_EQ(object->ReferenceCount(), 1) << object->ToString();
}

TEST_F(AssetsUtilsTest, MakesSpritesOfImageData) {
  const std::string png = Png(6, 4);
  // The sprite gets the size passed in, 3 by 2, although the picture is 6 by 4. PngToSprite below
  // takes the picture's own size instead of its 1 by 1.
  EXPECT_EQ(Assets::LoadTexture2DByStream(3, 2, Base64::Encode(AsBytes(png)))->GetRect(), (Rect{0, 0, 3, 2}));
  EXPECT_EQ(Assets::PngToSprite(folder.Write("a.png", png), 1, 1)->GetRect(), (Rect{0, 0, 6, 4}));
  EXPECT_THAT(FailureOf([&] { Assets::PngToSprite(folder.Write("bad.png", "x"), 1, 1); }), HasSubstr("bad.png"));
}

}  // namespace
