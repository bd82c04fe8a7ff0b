#pragma once
// Placeholder until the desktop host lands.
