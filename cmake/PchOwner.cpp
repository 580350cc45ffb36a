// Builds the precompiled header that the targets of one compile-flag set share; nothing runs it. No
// definition of its own: every user of the header must have the definitions it was built with.
int main()
{
    return 0;
}
