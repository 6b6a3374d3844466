#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Bench {

/// One of the programs that lie beside this one, started afresh. It is told to quit when this object goes.
class Process {
public:
    /// `environment` holds entries "NAME=value", which are added to those of this process.
    Process(const std::string& program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for its end, and returns what it printed. Throws when it has failed.
    std::string Output();

private:
    pid_t _id = 0;
    int _output = -1;
};

} // namespace Bench
