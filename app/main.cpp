#include <iostream>

#include "platform/PersistentData.h"

int main(int, char**) {
    std::cout << "Highway Hopper data directory: " << engine::PersistentData::Path() << "\n";
    return 0;
}
