// Figures of the files layer are registered here.
