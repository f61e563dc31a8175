// Carries the test units' precompiled Qt headers.
