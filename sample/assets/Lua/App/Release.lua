-- What this version calls itself. The update in sample/update/ replaces this file, and the sky.

return { name = "Dusk", notes = "The first lanterns rise over the isles." }
