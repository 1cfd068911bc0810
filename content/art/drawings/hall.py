"""The intro's last photograph: the hall."""

from press.darkroom import develop, dither, negative
from press.palettes import PHOTO_RAMP, save_picture


def main():
    tones = negative("hall", (640, 240))
    # Much is burnt to black, so that the trusses and the raised arms show in the silhouette.
    tones = develop(tones, 16, 99, gamma=0.92, contrast=0.2, clarity=0.25, sharpen=0.3, grain=0.012)
    save_picture("photo_hall", dither(tones, 16), PHOTO_RAMP)


if __name__ == "__main__":
    main()
