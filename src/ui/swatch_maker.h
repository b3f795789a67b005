#pragma once
// Renders the swatches of a catalogue's names in the background, a few POV-Ray processes at a
// time, and keeps them in the cache folder; a name whose swatch is cached is ready at once.

#include <QIcon>
#include <QObject>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "export/swatches.h"

namespace vexlor {
class TempFolder;
}

namespace vexlor::ui {

class QtRayTrace;

class SwatchMaker : public QObject {
    Q_OBJECT
  public:
    // At most `parallel` renders at once. A swatch keeps POV-Ray busy for a few hundredths of a
    // second of the three quarters it takes, the rest it sleeps, so many run side by side
    // whatever the number of processors.
    static constexpr int Parallel = 16;
    explicit SwatchMaker(CatalogKind kind, int parallel = Parallel, QObject* parent = nullptr);
    ~SwatchMaker() override;

    // Asks for the swatches of `names` from the catalogue `catalogue` (a path): the cached ones
    // are announced before this returns, the others as POV-Ray finishes them. A request for
    // another catalogue or other names drops what was still waiting.
    void Request(const std::string& catalogue, const std::vector<std::string>& names);

    // Whether makers render at all; cached swatches are shown either way. The window tests turn
    // it off so that opening a dialog does not start POV-Ray in every test.
    static void SetRendering(bool on);

    // Renders started since the maker was made.
    int Started() const { return started_; }
    // Nothing waits or runs.
    bool Idle() const;

  signals:
    void Ready(const QString& name, const QIcon& icon);

  private:
    struct Worker;
    void StartNext(Worker& worker);
    void Announce(const std::string& name, const std::string& path);

    CatalogKind kind_;
    std::string cacheDir_;
    std::string catalogueText_;
    std::deque<std::string> waiting_;
    std::vector<std::unique_ptr<Worker>> workers_;
    int started_ = 0;
    bool noPovRay_ = false;
};

}  // namespace vexlor::ui
