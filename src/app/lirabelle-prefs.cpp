// placeholder until the store inspector lands
int main() { return 0; }
