local Server = require("App.Server")

local Preferences = Engine.Preferences
local account, share, ads = Zarn.SDKCenter.GetAccount(), Zarn.SDKCenter.GetShare(), Zarn.SDKCenter.GetAdmob()
for _, service in ipairs({ account, share, ads }) do service:Prepare() end

local Account = {}

-- One thing at a time: the buttons rest from `begin` to `finish`.
local function begin(view, message)
  view.status.text, view.actions.interactable = message, false
end

local function finish(view, message)
  view.status.text, view.actions.interactable = message, true
end

local function fetchProfile(view)
  view.id.text = account:AccountId()
  Server.SetUser(account:AccountId(), account:SessionId())
  local profile, failure = Server.Ask("profile")
  if not profile then return finish(view, "You are signed in. " .. failure .. " Please try again later.") end
  view.rank.text = ("%s, level %d"):format(profile.rank, profile.level)
  view.coins.text, view.gems.text = profile.coins, profile.gems
  view.profile = profile
  finish(view, "Welcome back!")
end

-- The services outlive the screen, so it takes these callbacks back when it closes.
local function listen(view)
  local function failed(what) return function() finish(view, what .. " did not work. Please try again later.") end end
  local function earn(_, amount)
    Preferences.SetInt("wishes", Preferences.GetInt("wishes", 0) + amount)
    view.wishes.text = Preferences.GetInt("wishes", 0)
  end
  local function signedIn(failure)
    if failure then failed("Signing in")() else view.fetch = StartRoutine(fetchProfile, view) end
  end
  local function shared(failure)
    if failure then failed("Sharing")() else finish(view, "Your friends have the news.") end
  end
  view.listeners = {
    { account, "DidLoginFinishedCallback", signedIn },
    { account, "DidLoginCancelCallback", function() finish(view, "Perhaps another time.") end },
    { share, "DidShareFinishCallback", shared },
    { ads, "DidRewardedAdLoadedCallback", function() ads:ShowRewardAd() end },
    { ads, "DidRewardedAdFailedToLoadCallback", failed("Loading the ad") },
    { ads, "DidRewardedAdFailedToShowCallback", failed("Showing the ad") },
    { ads, "DidUserEarnedRewardCallback", earn },
    { ads, "DidRewardedAdClosedCallback", function() finish(view, "Thank you for watching.") end },
  }
  for _, listener in ipairs(view.listeners) do listener[1][listener[2]] = listener[3] end
end

function Account.Open(view)
  view.actions = view.buttons:GetComponent(typeof(Engine.CanvasGroup))
  view.wishes.text = Preferences.GetInt("wishes", 0)
  listen(view)
  view.signInButton:AddClickListener(function()
    begin(view, "Signing in...")
    account:Login()
  end)
  view.shareButton:AddClickListener(function()
    begin(view, "Sharing...")
    share:ShareText("Come and light a lantern with me in Lantern Isles!", 0)
  end)
  view.adButton:AddClickListener(function()
    begin(view, "Finding an ad...")
    ads:CreateRewardAd("wish", account:AccountId(), "")
  end)
end

function Account.Close(view)
  StopRoutine(view.fetch)
  for _, listener in ipairs(view.listeners) do listener[1][listener[2]] = nil end
end

function Account.Tour(view)
  local wishes = view.wishes.text
  for _, button in ipairs({ view.shareButton, view.adButton, view.signInButton }) do
    button.onClick:Invoke()
    repeat Yield() until view.actions.interactable
  end
  assert(view.profile and view.wishes.text ~= wishes, view.status.text)
  WaitForSeconds(0.2)
end

return Account
