return { name = "Aurora", notes = "The northern lights have come to the isles. Look at the sky!" }
