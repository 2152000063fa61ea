// The executable: hands the entry object to the engine's loop.
int main() { return 0; }
