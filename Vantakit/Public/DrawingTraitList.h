// Every drawing trait, once: its enumerator, and the name by which UI files and the application defaults know it.
// Hosts rely on the order and on the spelling ("outter" included).
#pragma once

// clang-format off
#define VANTAFRAME_FOR_EACH_DRAWING_TRAIT(TRAIT) \
    /* Generic traits */ \
    TRAIT(BackgroundColor, "background-color") \
    TRAIT(ForegroundColor, "foreground-color") \
    TRAIT(HotTrackColor, "hot-track-color") \
    TRAIT(SelectedColor, "selected-color") \
    TRAIT(DisabledColor, "disabled-color") \
    TRAIT(ThinBorderColor, "thin-border-color") \
    TRAIT(ThickBorderColor, "thick-border-color") \
    TRAIT(GradientColorOne, "gradient-color-one") \
    TRAIT(GradientColorTwo, "gradient-color-two") \
    TRAIT(FrameColor, "frame-color") \
    TRAIT(GripColor, "grip-color") \
    /* Panels, panel tabs and grabbers */ \
    TRAIT(PanelBackgroundColor, "panel-background-color") \
    TRAIT(PanelActiveTabGradientColorStart, "panel-active-tab-gradient-color-start") \
    TRAIT(PanelActiveTabGradientColorEnd, "panel-active-tab-gradient-color-end") \
    TRAIT(PanelInactiveTabGradientColorStart, "panel-inactive-tab-gradient-color-start") \
    TRAIT(PanelInactiveTabGradientColorEnd, "panel-inactive-tab-gradient-color-end") \
    TRAIT(PanelTabBackgroundGradientColorStart, "panel-tab-background-gradient-color-start") \
    TRAIT(PanelTabBackgroundGradientColorEnd, "panel-tab-background-gradient-color-end") \
    TRAIT(PanelTabItemTitleBorderColor, "panel-tab-item-title-border-color") \
    TRAIT(PanelCloseButtonNormalColor, "panel-close-button-normal-color") \
    TRAIT(PanelCloseButtonOnHoverColor, "panel-close-button-on-hover-color") \
    TRAIT(PanelCloseButtonPressedColor, "panel-close-button-pressed-color") \
    TRAIT(PanelActiveTabTextColor, "panel-active-tab-text-color") \
    TRAIT(PanelInactiveTabTextColor, "panel-inactive-tab-text-color") \
    TRAIT(GrabbersInsideDockedGroupBoxStartColor, "grabbers-inside-docked-group-box-start-color") \
    TRAIT(GrabbersInsideDockedGroupBoxEndColor, "grabbers-inside-docked-group-box-end-color") \
    TRAIT(PaletteGrabbersGradientStartColor, "palette-grabbers-gradient-start-color") \
    TRAIT(PaletteGrabbersGradientEndColor, "palette-grabbers-gradient-end-color") \
    /* Labels, palettes and docks */ \
    TRAIT(LabelDisabledTextColor, "label-disabled-text-color") \
    TRAIT(PaletteBackgroundColor, "palette-background-color") \
    TRAIT(DockBackgroundColor, "dock-background-color") \
    /* Combo boxes */ \
    TRAIT(ComboboxActiveBackgroundColorStart, "combobox-active-background-color-start") \
    TRAIT(ComboboxActiveBackgroundColorEnd, "combobox-active-background-color-end") \
    TRAIT(ComboboxInactiveBackgroundColorStart, "combobox-inactive-background-color-start") \
    TRAIT(ComboboxInactiveBackgroundColorEnd, "combobox-inactive-background-color-end") \
    TRAIT(ComboboxActiveTextColor, "combobox-active-text-color") \
    TRAIT(ComboboxInactiveTextColor, "combobox-inactive-text-color") \
    TRAIT(ComboboxForegroundColor, "combobox-foreground-color") \
    TRAIT(ComboboxItemsviewHoverFocusColor, "combobox-itemsview-hover-focus-color") \
    TRAIT(ComboboxItemsviewSelectedNoFocusColor, "combobox-itemsview-selected-no-focus-color") \
    TRAIT(ComboboxItemsviewSelectedNoFocusBorderColor, "combobox-itemsview-selected-no-focus-border-color") \
    TRAIT(ComboboxItemsviewSelectedBorderColor, "combobox-itemsview-selected-border-color") \
    TRAIT(ComboboxItemsviewSelectedHoverBorderColor, "combobox-itemsview-selected-hover-border-color") \
    TRAIT(ComboboxItemsviewHoverBorderColor, "combobox-itemsview-hover-border-color") \
    TRAIT(ComboboxMouseOverBackgroundColor, "combobox-mouse-over-background-color") \
    TRAIT(ComboboxPressedBackgroundColor, "combobox-pressed-background-color") \
    TRAIT(ComboboxAppearance, "combobox-appearance") \
    TRAIT(ComboboxActiveArrowColor, "combobox-active-arrow-color") \
    TRAIT(ComboboxInactiveArrowColor, "combobox-inactive-arrow-color") \
    TRAIT(ComboboxMouseOverArrowColor, "combobox-mouse-over-arrow-color") \
    TRAIT(ComboboxPressedArrowColor, "combobox-pressed-arrow-color") \
    TRAIT(ComboboxActiveBorderColor, "combobox-active-border-color") \
    TRAIT(ComboboxInactiveBorderColor, "combobox-inactive-border-color") \
    TRAIT(ComboboxMouseOverBorderColor, "combobox-mouse-over-border-color") \
    TRAIT(ComboboxPressedBorderColor, "combobox-pressed-border-color") \
    /* Libraries */ \
    TRAIT(LibrarySelectedItemBorderStartColor, "library-selected-item-border-start-color") \
    TRAIT(LibrarySelectedItemBorderEndColor, "library-selected-item-border-end-color") \
    TRAIT(LibrarySelectedItemHighlightStartColor, "library-selected-item-highlight-start-color") \
    TRAIT(LibrarySelectedItemHighlightEndColor, "library-selected-item-highlight-end-color") \
    TRAIT(LibraryListviewSelectedItemBorderStartColor, "library-listview-selected-item-border-start-color") \
    TRAIT(LibraryListviewSelectedItemBorderEndColor, "library-listview-selected-item-border-end-color") \
    TRAIT(LibraryListviewSelectedItemHighlightStartColor, "library-listview-selected-item-highlight-start-color") \
    TRAIT(LibraryListviewSelectedItemHighlightEndColor, "library-listview-selected-item-highlight-end-color") \
    TRAIT(LibraryBackground, "library-background") \
    TRAIT(LibraryTextColor, "library-text-color") \
    TRAIT(LibrarySelectedTextColor, "library-selected-text-color") \
    TRAIT(LibraryHeaderStartColor, "library-header-start-color") \
    TRAIT(LibraryHeaderEndColor, "library-header-end-color") \
    TRAIT(BrushselectorIconAppearance, "brushselector-icon-appearance") \
    /* Layer views */ \
    TRAIT(LayerviewGridlineColor, "layerview-gridline-color") \
    TRAIT(LayerviewSelectedItemHighlightStartColor, "layerview-selected-item-highlight-start-color") \
    TRAIT(LayerviewSelectedItemHighlightEndColor, "layerview-selected-item-highlight-end-color") \
    TRAIT(LayerviewRainbowControlColorsArray, "layerview-rainbow-control-colors-array") \
    TRAIT(LayerviewBackgroundStartColor, "layerview-background-start-color") \
    TRAIT(LayerviewBackgroundEndColor, "layerview-background-end-color") \
    TRAIT(LayerviewSelectedItemTextColor, "layerview-selected-item-text-color") \
    TRAIT(LayerviewRegularTextColor, "layerview-regular-text-color") \
    TRAIT(LayerviewBoundingBoxBorderColor, "layerview-bounding-box-border-color") \
    TRAIT(LayerviewSeparatorColor, "layerview-separator-color") \
    /* Colour wheels */ \
    TRAIT(ColorwheelPenColor, "colorwheel-pen-color") \
    TRAIT(ColorwheelAltPenColor, "colorwheel-alt-pen-color") \
    TRAIT(ColorwheelSwatchActiveOutter, "colorwheel-swatch-active-outter") \
    TRAIT(ColorwheelSwatchActiveInner, "colorwheel-swatch-active-inner") \
    TRAIT(ColorwheelSwatchInactiveBorder, "colorwheel-swatch-inactive-border") \
    /* Masked edits */ \
    TRAIT(MaskededitActiveBackgroundColorStart, "maskededit-active-background-color-start") \
    TRAIT(MaskededitActiveBackgroundColorEnd, "maskededit-active-background-color-end") \
    TRAIT(MaskededitInactiveBackgroundColorStart, "maskededit-inactive-background-color-start") \
    TRAIT(MaskededitInactiveBackgroundColorEnd, "maskededit-inactive-background-color-end") \
    TRAIT(MaskededitActiveTextColor, "maskededit-active-text-color") \
    TRAIT(MaskededitMouseOverBorderColor, "maskededit-mouse-over-border-color") \
    TRAIT(MaskededitBorderColor, "maskededit-border-color") \
    TRAIT(MaskededitInputFocusedBorderColor, "maskededit-input-focused-border-color") \
    TRAIT(MaskededitTextSelectionColor, "maskededit-text-selection-color") \
    /* Drop-down sliders */ \
    TRAIT(DropdownsliderActiveBackgroundColorStart, "dropdownslider-active-background-color-start") \
    TRAIT(DropdownsliderActiveBackgroundColorEnd, "dropdownslider-active-background-color-end") \
    TRAIT(DropdownsliderInactiveBackgroundColorStart, "dropdownslider-inactive-background-color-start") \
    TRAIT(DropdownsliderInactiveBackgroundColorEnd, "dropdownslider-inactive-background-color-end") \
    TRAIT(DropdownsliderMouseOverBackgroundColorStart, "dropdownslider-mouse-over-background-color-start") \
    TRAIT(DropdownsliderMouseOverBackgroundColorEnd, "dropdownslider-mouse-over-background-color-end") \
    TRAIT(DropdownsliderOpenedBackgroundColorStart, "dropdownslider-opened-background-color-start") \
    TRAIT(DropdownsliderOpenedBackgroundColorEnd, "dropdownslider-opened-background-color-end") \
    TRAIT(DropdownsliderActiveBorderColor, "dropdownslider-active-border-color") \
    TRAIT(DropdownsliderInactiveBorderColor, "dropdownslider-inactive-border-color") \
    TRAIT(DropdownsliderMouseOverBorderColor, "dropdownslider-mouse-over-border-color") \
    TRAIT(DropdownsliderOpenedBorderColor, "dropdownslider-opened-border-color") \
    TRAIT(DropdownsliderActiveTriangleColor, "dropdownslider-active-triangle-color") \
    TRAIT(DropdownsliderInactiveTriangleColor, "dropdownslider-inactive-triangle-color") \
    TRAIT(DropdownsliderMouseOverTriangleColor, "dropdownslider-mouse-over-triangle-color") \
    TRAIT(DropdownsliderOpenedTriangleColor, "dropdownslider-opened-triangle-color") \
    /* Brush selectors */ \
    TRAIT(BrushselectorTextColor, "brushselector-text-color") \
    TRAIT(BrushselectorSelectedTextColor, "brushselector-selected-text-color") \
    TRAIT(BrushselectorBackgroundColor, "brushselector-background-color") \
    TRAIT(BrushselectorItemsBackgroundColor, "brushselector-items-background-color") \
    TRAIT(BrushselectorHeaderBackgroundColor, "brushselector-header-background-color") \
    TRAIT(BrushselectorFooterBackgroundColor, "brushselector-footer-background-color") \
    TRAIT(BrushselectorListviewSelectedItemBorderStartColor, \
        "brushselector-listview-selected-item-border-start-color") \
    TRAIT(BrushselectorListviewSelectedItemBorderEndColor, "brushselector-listview-selected-item-border-end-color") \
    TRAIT(BrushselectorListviewSelectedItemHighlightStartColor, \
        "brushselector-listview-selected-item-highlight-start-color") \
    TRAIT(BrushselectorListviewSelectedItemHighlightEndColor, \
        "brushselector-listview-selected-item-highlight-end-color") \
    TRAIT(BrushselectorTitleHeaderStartColor, "brushselector-title-header-start-color") \
    TRAIT(BrushselectorTitleHeaderEndColor, "brushselector-title-header-end-color") \
    TRAIT(BrushselectorHeaderBorderColor, "brushselector-header-border-color") \
    TRAIT(BrushselectorFooterBorderColor, "brushselector-footer-border-color") \
    TRAIT(BrushselectorDefaultBorderColor, "brushselector-default-border-color") \
    /* Check boxes */ \
    TRAIT(CheckboxActiveBackgroundColorStart, "checkbox-active-background-color-start") \
    TRAIT(CheckboxActiveBackgroundColorEnd, "checkbox-active-background-color-end") \
    TRAIT(CheckboxInactiveBackgroundColorStart, "checkbox-inactive-background-color-start") \
    TRAIT(CheckboxInactiveBackgroundColorEnd, "checkbox-inactive-background-color-end") \
    TRAIT(CheckboxActiveBorder, "checkbox-active-border") \
    TRAIT(CheckboxInactiveBorder, "checkbox-inactive-border") \
    TRAIT(CheckboxActiveTick, "checkbox-active-tick") \
    TRAIT(CheckboxInactiveTick, "checkbox-inactive-tick") \
    TRAIT(CheckboxActiveTextColor, "checkbox-active-text-color") \
    TRAIT(CheckboxInactiveTextColor, "checkbox-inactive-text-color") \
    TRAIT(CheckboxMouseOverBorderColor, "checkbox-mouse-over-border-color") \
    /* Other */ \
    TRAIT(AbcBackgroundColor, "abc-background-color") \
    /* Radio buttons */ \
    TRAIT(RadiobuttonActiveBackgroundColorStart, "radiobutton-active-background-color-start") \
    TRAIT(RadiobuttonActiveBackgroundColorEnd, "radiobutton-active-background-color-end") \
    TRAIT(RadiobuttonInactiveBackgroundColorStart, "radiobutton-inactive-background-color-start") \
    TRAIT(RadiobuttonInactiveBackgroundColorEnd, "radiobutton-inactive-background-color-end") \
    TRAIT(RadiobuttonActiveBorder, "radiobutton-active-border") \
    TRAIT(RadiobuttonInactiveBorder, "radiobutton-inactive-border") \
    TRAIT(RadiobuttonActiveDot, "radiobutton-active-dot") \
    TRAIT(RadiobuttonInactiveDot, "radiobutton-inactive-dot") \
    TRAIT(RadiobuttonActiveTextColor, "radiobutton-active-text-color") \
    TRAIT(RadiobuttonInactiveTextColor, "radiobutton-inactive-text-color") \
    TRAIT(RadiobuttonMouseOverBorderColor, "radiobutton-mouse-over-border-color") \
    TRAIT(RadiobuttonMouseOverBackgroundColorStart, "radiobutton-mouse-over-background-color-start") \
    TRAIT(RadiobuttonMouseOverBackgroundColorEnd, "radiobutton-mouse-over-background-color-end") \
    /* Disclosure triangles */ \
    TRAIT(DisclosureTriangleActiveFillColor, "disclosure-triangle-active-fill-color") \
    TRAIT(DisclosureTriangleActiveOutlineColor, "disclosure-triangle-active-outline-color") \
    TRAIT(DisclosureTriangleInactiveFillColor, "disclosure-triangle-inactive-fill-color") \
    TRAIT(DisclosureTriangleInactiveOutlineColor, "disclosure-triangle-inactive-outline-color") \
    TRAIT(DisclosureTriangleMouseOverFillColor, "disclosure-triangle-mouse-over-fill-color") \
    TRAIT(DisclosureTriangleMouseOverOutlineColor, "disclosure-triangle-mouse-over-outline-color") \
    TRAIT(DisclosureTriangleFocusedFillColor, "disclosure-triangle-focused-fill-color") \
    TRAIT(DisclosureTriangleFocusedOutlineColor, "disclosure-triangle-focused-outline-color") \
    TRAIT(DisclosureTriangleSelectedFillColor, "disclosure-triangle-selected-fill-color") \
    TRAIT(DisclosureTriangleSelectedOutlineColor, "disclosure-triangle-selected-outline-color") \
    /* Dividers */ \
    TRAIT(DividerLineColorPal, "divider-line-color-pal") \
    TRAIT(DividerLineColorBar, "divider-line-color-bar") \
    TRAIT(DividerLineColorBrush, "divider-line-color-brush") \
    TRAIT(DividerGripColorPal, "divider-grip-color-pal") \
    TRAIT(DividerGripColorBar, "divider-grip-color-bar") \
    TRAIT(DividerGripColorBrush, "divider-grip-color-brush") \
    /* Colour-set libraries */ \
    TRAIT(ColorSetsLibraryBackgroundColor, "color-sets-library-background-color") \
    TRAIT(ColorSetsLibraryTextColor, "color-sets-library-text-color") \
    TRAIT(ColorSetsLibrarySelectedTextColor, "color-sets-library-selected-text-color") \
    TRAIT(ColorSetsLibrarySelectedItemBorderStartColor, "color-sets-library-selected-item-border-start-color") \
    TRAIT(ColorSetsLibrarySelectedItemBorderEndColor, "color-sets-library-selected-item-border-end-color") \
    TRAIT(ColorSetsLibrarySelectedItemHighlightStartColor, "color-sets-library-selected-item-highlight-start-color") \
    TRAIT(ColorSetsLibrarySelectedItemHighlightEndColor, "color-sets-library-selected-item-highlight-end-color") \
    TRAIT(ColorSetsLibraryListviewSelectedItemBorderStartColor, \
        "color-sets-library-listview-selected-item-border-start-color") \
    TRAIT(ColorSetsLibraryListviewSelectedItemBorderEndColor, \
        "color-sets-library-listview-selected-item-border-end-color") \
    TRAIT(ColorSetsLibraryListviewSelectedItemHighlightStartColor, \
        "color-sets-library-listview-selected-item-highlight-start-color") \
    TRAIT(ColorSetsLibraryListviewSelectedItemHighlightEndColor, \
        "color-sets-library-listview-selected-item-highlight-end-color") \
    /* Scrollers */ \
    TRAIT(ScrollerKnobColor, "scroller-knob-color") \
    TRAIT(ScrollerBackgroundColor, "scroller-background-color") \
    TRAIT(ScrollerBorderColor, "scroller-border-color") \
    /* Buttons and images */ \
    TRAIT(ToolboxPropertyBarImageBorderColor, "toolbox-property-bar-image-border-color") \
    TRAIT(ButtonSelectedBackgroundColor, "button-selected-background-color") \
    TRAIT(StaticImageInvertColors, "static-image-invert-colors") \
    TRAIT(ImagebuttonForegroundColor, "imagebutton-foreground-color") \
    TRAIT(ImagebuttonHotTrackColor, "imagebutton-hot-track-color") \
    TRAIT(ImagebuttonPressedColor, "imagebutton-pressed-color") \
    TRAIT(ImagebuttonInvertColors, "imagebutton-invert-colors") \
    TRAIT(SelectorbuttonOutlineColor, "selectorbutton-outline-color") \
    TRAIT(SelectorbuttonOutlinePressedColor, "selectorbutton-outline-pressed-color") \
    TRAIT(SelectorbuttonOutlineHoverColor, "selectorbutton-outline-hover-color") \
    /* Modern sliders */ \
    TRAIT(ModernsliderEnabledTextColor, "modernslider-enabled-text-color") \
    TRAIT(ModernsliderDisabledTextColor, "modernslider-disabled-text-color") \
    TRAIT(ModernsliderBottomlineColor, "modernslider-bottomline-color") \
    TRAIT(ModernsliderEnabledSelectedRangeColorsArray, "modernslider-enabled-selected-range-colors-array") \
    TRAIT(ModernsliderDisabledSelectedRangeColorsArray, "modernslider-disabled-selected-range-colors-array") \
    TRAIT(ModernsliderDisabledTrackRangeColorsArray, "modernslider-disabled-track-range-colors-array") \
    TRAIT(ModernsliderDraggingSelectedRangeColorsArray, "modernslider-dragging-selected-range-colors-array") \
    TRAIT(ModernsliderBackgroundColorsArray, "modernslider-background-colors-array") \
    TRAIT(ModernsliderDraggingTextColor, "modernslider-dragging-text-color") \
    TRAIT(ModernsliderThumbColor, "modernslider-thumb-color") \
    TRAIT(ModernsliderThumbInnerCircleColor, "modernslider-thumb-inner-circle-color") \
    TRAIT(ModernsliderThumbOuterCircleColor, "modernslider-thumb-outer-circle-color") \
    TRAIT(ModernsliderDisabledThumbInnerCircleColor, "modernslider-disabled-thumb-inner-circle-color") \
    TRAIT(ModernsliderDisabledThumbOuterCircleColor, "modernslider-disabled-thumb-outer-circle-color") \
    /* Custom palette buttons */ \
    TRAIT(CustomPaletteButtonActiveCommandIconColor, "custom-palette-button-active-command-icon-color") \
    TRAIT(CustomPaletteButtonMouseOverCommandIconColor, "custom-palette-button-mouse-over-command-icon-color") \
    TRAIT(CustomPaletteButtonActiveBackgroundColorStart, "custom-palette-button-active-background-color-start") \
    TRAIT(CustomPaletteButtonActiveBackgroundColorEnd, "custom-palette-button-active-background-color-end") \
    TRAIT(CustomPaletteButtonMouseOverBackgroundColorStart, \
        "custom-palette-button-mouse-over-background-color-start") \
    TRAIT(CustomPaletteButtonMouseOverBackgroundColorEnd, "custom-palette-button-mouse-over-background-color-end") \
    TRAIT(CustomPaletteButtonSelectedBackgroundColorStart, "custom-palette-button-selected-background-color-start") \
    TRAIT(CustomPaletteButtonSelectedBackgroundColorEnd, "custom-palette-button-selected-background-color-end") \
    TRAIT(CustomPaletteButtonActiveBorderColor, "custom-palette-button-active-border-color") \
    TRAIT(CustomPaletteButtonMouseOverBorderColor, "custom-palette-button-mouse-over-border-color") \
    TRAIT(CustomPaletteButtonSelectedBorderColor, "custom-palette-button-selected-border-color") \
    TRAIT(CustomPaletteButtonMouseOverTextColor, "custom-palette-button-mouse-over-text-color") \
    TRAIT(CustomPaletteButtonSelectedTextColor, "custom-palette-button-selected-text-color") \
    /* Recent-item views */ \
    TRAIT(RecentItemsViewHeaderColorStart, "recent-items-view-header-color-start") \
    TRAIT(RecentItemsViewHeaderColorEnd, "recent-items-view-header-color-end") \
    /* Group boxes */ \
    TRAIT(GroupboxBackgroundColor, "groupbox-background-color") \
    TRAIT(GroupboxDialogThinBorderColor, "groupbox-dialog-thin-border-color") \
    TRAIT(GroupboxDialogBackgroundColor, "groupbox-dialog-background-color") \
    TRAIT(GroupboxCustomThinBorderColor, "groupbox-custom-thin-border-color") \
    TRAIT(GroupboxCustomBackgroundColor, "groupbox-custom-background-color")
// clang-format on
