// The application frame library.
