// The one source of a target that builds the precompiled header shared by the targets of one compile-flag
// set. No definition of its own: every user of the header must have the definitions it was built with.
