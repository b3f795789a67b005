// The Qt tests need one application object for the whole run. Settings and the cache go to a
// folder of the run's own, so no test reads or changes the user's.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "ui/swatch_maker.h"

int main(int argc, char** argv) {
    std::error_code ec;
    std::string home = (std::filesystem::temp_directory_path(ec) / "vexlor-ui-XXXXXX").string();
    const bool own = !ec && mkdtemp(home.data());
    if (own) {
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
    }
    int status = 0;
    {
        QApplication application(argc, argv);
        // The swatch tests turn it on where they want pictures.
        vexlor::ui::SwatchMaker::SetRendering(false);
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    if (own) std::filesystem::remove_all(home, ec);
    return status;
}
