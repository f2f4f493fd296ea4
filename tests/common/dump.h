// Reading a grutalha-sim state dump: its NAME=VALUE lines as a map.
#pragma once
#include <map>
#include <sstream>
#include <string>

inline std::map<std::string, std::string> campos(const std::string& dump) {
    std::map<std::string, std::string> m;
    std::istringstream in(dump);
    std::string l;
    while (std::getline(in, l))
        if (const auto eq = l.find('='); eq != std::string::npos) m[l.substr(0, eq)] = l.substr(eq + 1);
    return m;
}
