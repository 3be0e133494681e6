// The client script is being written.
