// Figures of the core layer are registered here.
