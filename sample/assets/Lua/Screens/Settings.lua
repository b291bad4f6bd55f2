local Options = require("App.Options")
local Screens = require("App.Screens")

local Settings = {}

local function bindVolume(slider, option)
  slider.value = Options.Get(option)
  slider.onValueChanged:AddListener(function(value) Options.Set(option, value) end)
end

function Settings.Open(view)
  bindVolume(view.musicSlider, "music")
  bindVolume(view.effectsSlider, "effects")

  view.clicksToggle.isOn = Options.Get("clicks") == 1
  view.clicksToggle.onValueChanged:AddListener(function(isOn) Options.Set("clicks", isOn and 1 or 0) end)

  view[Options.Get("language")].isOn = true
  for _, language in ipairs({ "en", "zh", "ar" }) do
    view[language].onValueChanged:AddListener(function(isOn)
      if not isOn then return end
      Options.Set("language", language)
      -- Labels look their texts up when they are made.
      Screens.Open("Settings")
    end)
  end
end

return Settings
