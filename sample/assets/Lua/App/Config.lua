-- Where the game's servers are. A real game would have its own addresses here; play.sh passes those of the sample's.

return {
  webAddress = os.getenv("SAMPLE_WEB_ADDRESS") or "http://127.0.0.1:8080",
  gameHost = "127.0.0.1",
  gamePort = tonumber(os.getenv("SAMPLE_GAME_PORT") or 9000),
  -- When set, the game shows itself round so many times and quits.
  tourRounds = tonumber(os.getenv("SAMPLE_TOUR") or ""),
}
