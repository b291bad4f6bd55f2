-- The player's settings, kept in the engine's preferences.

local Preferences = Engine.Preferences

local Options = {}

local defaults = { music = 0.6, effects = 1, clicks = 1, language = "en" }

function Options.Get(name)
  local get = type(defaults[name]) == "string" and Preferences.GetString or Preferences.GetFloat
  return get(name, defaults[name])
end

function Options.Set(name, value)
  local set = type(value) == "string" and Preferences.SetString or Preferences.SetFloat
  set(name, value)
  Options.Apply()
end

local appliedLanguage

-- Puts the language's folders in front of all content roots, so that "Lang/lang.json" is found there first, even when
-- an update has brought a newer English one.
local function applyLanguage(language)
  if language == appliedLanguage then return end
  appliedLanguage = language
  local files = Zarn.FileUtils.Instance
  local roots = files.SearchPathArray
  for i = roots.Count - 1, 0, -1 do
    if roots[i]:find("/%l%l$") then roots:RemoveAt(i) end
  end
  for i, root in ipairs(roots:ToTable()) do roots:Insert(i - 1, root .. "/" .. language) end
  files:PurgeCachedEntries()
  Zarn.Lang.Unload()
end

function Options.Apply()
  Zarn.SoundManager.MusicVolume = Options.Get("music")
  Zarn.SoundManager.EffectVolume = Options.Get("effects")
  Zarn.SoundManager.Instance:RefreshBgVolume()
  Zarn.Core.GlobalSoundOpen = Options.Get("clicks") == 1
  applyLanguage(Options.Get("language"))
end

return Options
