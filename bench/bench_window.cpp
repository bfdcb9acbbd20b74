// Figures of the window layer are registered here.
