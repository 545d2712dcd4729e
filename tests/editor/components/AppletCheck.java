// The banner applet's messages, checked without a screen: a message entry read with its changes
// from the banner's defaults, and every animation drawn at every stage of its way in and out.
// Prints what fails and ends with status 1; status 0 when all holds.

import java.awt.Color;
import java.awt.image.BufferedImage;

public class AppletCheck {
    private static int failures = 0;

    private static void check(boolean condition, String what) {
        if (!condition) {
            System.out.println("FAIL: " + what);
            ++failures;
        }
    }

    // Pixels of the text colour in the image.
    private static int textPixels(BufferedImage image, Color text) {
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if ((image.getRGB(x, y) & 0xFFFFFF) == (text.getRGB() & 0xFFFFFF))
                    ++count;
        return count;
    }

    public static void main(String[] args) {
        System.setProperty("java.awt.headless", "true");
        Tramellemessage base = new Tramellemessage();
        base.set("size", "32");
        base.set("textColor", "808080");
        base.set("bgColor", "FFFFFF");
        base.set("pause", "pas un nombre");
        check(base.pause == 1, "an unreadable pause keeps the default");

        Tramellemessage m = Tramellemessage.parse("Salut {size=20}  {emboss=true}  {exit=none}  {textColor=FF0000} ", base);
        check(m.text.equals("Salut"), "text read: " + m.text);
        check(m.size == 20, "size changed");
        check(m.emboss, "emboss changed");
        check(m.exit.equals("none"), "exit changed");
        check(m.enter.equals("zoomIn"), "enter kept from the banner");
        check(m.textColor.equals(new Color(0xFF0000)), "text colour changed");
        check(base.size == 32 && !base.emboss, "the banner's defaults untouched");

        String[] animations = {"none", "scrollLeft", "scrollRight", "scrollUp", "scrollDown", "wipeLeft", "wipeRight",
                               "wipeUp", "wipeDown", "zoomIn", "zoomOut", "fade", "inconnue"};
        Tramellemessage plain = Tramellemessage.parse("Bonjour", base);
        plain.textColor = new Color(0x102030);
        for (String animation : animations) {
            for (int step = 0; step <= 10; ++step) {
                for (boolean entering : new boolean[] {true, false}) {
                    BufferedImage image = new BufferedImage(300, 150, BufferedImage.TYPE_INT_RGB);
                    try {
                        plain.draw(image.getGraphics(), 300, 150, animation, step / 10.0, entering);
                    } catch (RuntimeException e) {
                        check(false, animation + " throws " + e);
                        continue;
                    }
                    int shown = textPixels(image, plain.textColor);
                    // Fully in: the whole message shows, whatever the animation.
                    if ((entering && step == 10) || (!entering && step == 0))
                        check(shown > 50, animation + " shows the message once in (" + shown + " pixels)");
                    // Fully out: nothing of it shows, but for "none" which does not move.
                    if (!entering && step == 10 && !animation.equals("none") && !animation.equals("inconnue"))
                        check(shown == 0, animation + " hides the message once out (" + shown + " pixels)");
                }
            }
        }
        System.out.println(failures == 0 ? "OK" : failures + " failure(s)");
        System.exit(failures == 0 ? 0 : 1);
    }
}
