// The service worker is being written.
