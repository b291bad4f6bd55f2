-- Brings the game up to date from a folder that tools/make_update.sh published. It needs nothing else of the sample.
--
--   Updater.Check(address)   "checking", then "current" or "available"
--   Updater.Install()        "installing", then "installed"
--   Updater.Restart()        runs the installed version now; otherwise the next start does
--
-- The first two work in the background, and may end in "failed". Until "installed" the game's own files are untouched.
-- An update is code: outside a test, the address must be an https one.

local files, updates = Zarn.FileUtils.Instance, Zarn.UpdateManager.Instance

local Updater = {
  state = "idle",
  offer = nil, -- once "available": { version, files, archive }; each file, and the archive, is { path, hash, size }
  progress = 0, -- of the installation, from 0 to 1
  failure = nil, -- why it "failed"
}

local MANIFEST = Zarn.UpdateManager.ManifestName
local DOWNLOADS = updates:PathFromTemp("Updater") -- kept until an update is installed, so that its download can resume
local SCRATCH = DOWNLOADS .. "/Scratch" -- emptied by each check
local NEW_MANIFEST, UNPACKED = SCRATCH .. "/" .. MANIFEST, SCRATCH .. "/Unpacked"

local source -- the address of the folder that holds the manifest and the archive

local function deleteFolder(path)
  if files:IsDirectoryExists(path) then files:DeleteDirectory(path) end
end

-- Gives the progress callback of a step that covers this part of the whole.
local function progressFrom(from, to)
  return function(_, count, total) Updater.progress = from + (to - from) * count / math.max(total, 1) end
end

-- Waits for a job that `start` sets going with the finish callback that it is given.
local function await(start)
  local isDone, failure = false, nil
  start(function(_, jobError) isDone, failure = true, jobError end)
  repeat Yield() until isDone
  if failure then error(failure.Description, 0) end
end

local function download(name, path, onProgress)
  local task = Zarn.HttpDownloadTask.New()
  task.SavePath, task.OnTaskProgressCallback = path, onProgress
  await(function(onFinish)
    task.OnTaskFinishCallback = onFinish
    task:Start(source .. name)
  end)
end

local function unzip(path, folder, onProgress)
  local job = Zarn.Unzip.Create(path, folder)
  if not job:Open() then error(job.Error.Description, 0) end
  await(function(onFinish)
    job.OnUnzipProgressCallback, job.OnUnzipFinishCallback = onProgress, onFinish
    job:AsynUnzip()
  end)
end

-- A path must stay inside the update's folder, and must not be the manifest, whose arrival there commits the update.
local function isSafe(path)
  local padded = "/" .. path .. "/"
  return not padded:find("[%c\\]") and not padded:find("/%.?%.?/") and path:lower() ~= MANIFEST
end

-- The lines are read here because the host's manifest keeps only one of several files with the same hash.
local function readOffer(version)
  local offer = { version = version, files = {} }
  for line in files:LuaGetDataFromFile(NEW_MANIFEST):gmatch("[^\r\n]+") do
    if line:find("|", 1, true) then
      local path, hash, size = line:match("^([^|]+)|(%x+)|(%d+)$")
      if not path or #hash ~= 32 or not isSafe(path) then error("the manifest has a bad line", 0) end
      local entry = { path = path, hash = hash, size = tonumber(size) }
      if path == hash .. ".zip" then offer.archive = entry else table.insert(offer.files, entry) end
    end
  end
  if not offer.archive or #offer.files == 0 then error("the manifest is incomplete", 0) end
  return offer
end

local function check()
  deleteFolder(SCRATCH)
  download(MANIFEST, NEW_MANIFEST)
  local version = updates:ParseFromTemp(NEW_MANIFEST).Version
  if version < 1 then error("the server sent no manifest", 0) end
  if version <= updates.Final.Version then return "current" end
  Updater.offer = readOffer(version)
  return "available"
end

local function verify(path, entry)
  if Zarn.Md5.FileGen(path) ~= entry.hash then error(entry.path .. " is damaged", 0) end
end

local function install()
  local offer = Updater.offer
  local archive = DOWNLOADS .. "/" .. offer.archive.path
  if Zarn.Md5.FileGen(archive) ~= offer.archive.hash then
    download(offer.archive.path, archive, progressFrom(0, 0.8))
    verify(archive, offer.archive)
  end
  -- Not straight into the backup folder: only what the manifest lists may get there.
  unzip(archive, UNPACKED, progressFrom(0.8, 0.9))

  deleteFolder(updates.FullUpdateBackupPath)
  local report, pause = progressFrom(0.9, 1), os.clock()
  for number, entry in ipairs(offer.files) do
    local unpacked, target = UNPACKED .. "/" .. entry.path, updates:PathFromBackup(entry.path)
    verify(unpacked, entry)
    files:CreateDirectory(target:match("^(.*)/"))
    files:Rename(unpacked, target)
    report(nil, number, #offer.files)
    if os.clock() - pause > 0.01 then
      Yield()
      pause = os.clock()
    end
  end

  -- This one step commits the update: killed before it, the game starts wholly old; killed after it, wholly new.
  files:Rename(NEW_MANIFEST, updates:PathFromBackup(MANIFEST))
  pcall(deleteFolder, DOWNLOADS)
  return "installed"
end

local function run(state, work)
  Updater.state, Updater.progress, Updater.failure = state, 0, nil
  StartRoutine(function()
    local ok, result = pcall(work)
    Updater.state, Updater.failure = ok and result or "failed", not ok and result or nil
  end)
end

-- Each of these does nothing when it is not its turn.

function Updater.Check(address)
  if Updater.state == "checking" or Updater.state == "installing" or Updater.state == "installed" then return end
  -- An update holds all that differs from one package, so each package has a folder of its own.
  source = ("%s/%d/"):format(address, updates.FromBundle.Version)
  run("checking", check)
end

function Updater.Install()
  if Updater.state == "available" then run("installing", install) end
end

function Updater.Restart()
  if Updater.state ~= "installed" then return end
  Zarn.SQLite.CloseAll()
  updates:Clean()
  updates:CheckBackup()
  updates:ParseFromWritable()
  updates:BundleDiffWritable()
  updates:PostUpdateFinish()
end

return Updater
