// Which button of the power bar stands where.
#pragma once

#include <string_view>
#include <vector>

class PowerButtonSelector;
class Widget;

struct PowersTab {
    /// Button names: power ids, or those of the buttons that open windows. They fill columns of two.
    using Group = std::vector<std::string_view>;

    /// The name of the tab's button, and the text key of its tip.
    std::string_view name;
    std::string_view icon;
    std::vector<Group> groups;
};

/// The main page comes first.
const std::vector<PowersTab>& powersTabs();
/// What stays in reach on every page.
const PowersTab::Group& pinnedButtons();

void addBarButton(Widget& pParent, std::string_view pName, PowerButtonSelector& pBar);
