// Anchors the game library while subsystem folders fill up.
