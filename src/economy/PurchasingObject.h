#pragma once

/// What the open purchase dialog is buying.
enum class PurchasingObject { Vehicle = 0, Color = 1 };
