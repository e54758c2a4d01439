// "available": the rows of the availability list for one hour.
#include <iostream>
#include <string>

#include "CliText.h"
#include "Commands.h"
#include "TableOutput.h"
#include "availability/AvailabilityRows.h"
#include "model/Vocabulary.h"
#include "settings/OrderChoices.h"

// The hour is checked before the order and both before any file is read, so a bad argument fails
// fast with kExitError. An empty order leaves both keys at 0; otherwise ParseOrderKeys must accept
// it, or nothing is loaded.
int RunAvailable(const CliOptions& options, const std::string& path, int hour, const std::string& order) {
    if (!IsDayHour(hour)) {
        std::cerr << CliText("The hour must be 1 to 24, not ") << hour << ".\n";
        return kExitError;
    }
    int32_t first = 0, second = 0;
    if (!order.empty()) {
        // The keys of the availability list's order dialog, which has no "Availability".
        const auto keys = ParseOrderKeys(order, false);
        if (!keys) {
            std::cerr << CliText("Unknown order \"") << order
                      << CliText("\": give one or two of None, Age, Gender, Last Name, First Name, separated by a comma.\n");
            return kExitError;
        }
        first = keys->first;
        second = keys->second;
    }
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    // Each row gives one line of two columns, kept in the order BuildAvailabilityRows returns
    // them.
    TableText table{{"Name", "Hours"}, {}};
    for (const AvailabilityRow& row : BuildAvailabilityRows(hood.registry, hour, first, second, hour))
        table.rows.push_back({row.name, row.hours});
    PrintTable(options, table);
    return kExitOk;
}
