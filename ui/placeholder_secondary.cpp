// Placeholder until the secondary windows land.
