#include "FaultMount.h"

#include <sstream>

namespace
{
// The words of a rule that are paths of the mount: each rule's first path,
// and the file that an onread rule writes.
bool IsPath(const std::string& call, int word)
{
    return word == 1 || (word == 2 && call == "onread");
}
} // namespace

void FaultMount::SetRules(const std::string& rules)
{
    std::istringstream lines(rules);
    std::string text;
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream words(line);
        std::string call;
        words >> call;
        text += call;
        int number = 1;
        for (std::string word; words >> word; ++number)
            text += " " + (IsPath(call, number) ? pathInMount + word : word);
        text += "\n";
    }
    ReplaceRulesFile(text);
}
