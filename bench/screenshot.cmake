# Saving the frames of a screenshot event through the manager's save path beside a bare
# QImage::save of the same frames.
marok_benchmark(screenshot_save DEPENDS marok_screenshot marok_shared Qt5::Gui)
