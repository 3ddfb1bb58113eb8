// Holds the precompiled Qt headers that every library and test reuses.
