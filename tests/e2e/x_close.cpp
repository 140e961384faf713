// Does nothing and ends with status 0, as main returns no value.
int main(){}
