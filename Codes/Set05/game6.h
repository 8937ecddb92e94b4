// Content set 5, game 6 (and game 8, which is configured the same): the cat
// steps along eleven stones btn1 .. btn11, tapped in order; each of the
// first ten shows the path segment line1 .. line10 behind it. Check asks
// that mcCat stands on btn11.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_GuoHe.h"

namespace Codes::Set05 {

class game6 : public Pinwheel::Base {
public:
    game6();
    void InitGame() override;
    void Restart() override;
    void Check() override;

protected:
    explicit game6(Pinwheel::ScreenInfo info);

private:
    Pinwheel::Games::Click_GuoHe path;
};

}  // namespace Codes::Set05
