// placeholder until the program frame lands
