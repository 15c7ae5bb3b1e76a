#pragma once

// Waits until the screen shows window changes that were just requested (windows hidden for a screenshot), so that
// a grab taken right after no longer contains them. Returns at once where there is nothing to wait for.
namespace DisplaySettle {

void waitForWindowChanges();

}
