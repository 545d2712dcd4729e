// One message of the Tramelle text banner: its text, its look and its two animations, and the
// drawing of one frame of it. The banner's own parameters are the defaults; a message given as
// "text {size=20} {enter=fade}" changes only what it names.

import java.awt.Color;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.AlphaComposite;
import java.awt.RenderingHints;
import java.awt.geom.AffineTransform;

public class Tramellemessage {
    String text = "";
    int size = 32;
    String font = "TimesRoman";
    String style = "Default";
    Color textColor = new Color(0x808080);
    Color bgColor = Color.white;
    boolean emboss = false;
    String enter = "zoomIn";
    String exit = "fade";
    int pause = 1;

    Tramellemessage copy() {
        Tramellemessage m = new Tramellemessage();
        m.text = text;
        m.size = size;
        m.font = font;
        m.style = style;
        m.textColor = textColor;
        m.bgColor = bgColor;
        m.emboss = emboss;
        m.enter = enter;
        m.exit = exit;
        m.pause = pause;
        return m;
    }

    // Sets one parameter by its name; values that cannot be read leave the default.
    void set(String name, String value) {
        if (name == null || value == null)
            return;
        name = name.trim();
        value = value.trim();
        try {
            if (name.equalsIgnoreCase("size"))
                size = Math.max(4, Math.min(200, Integer.parseInt(value)));
            else if (name.equalsIgnoreCase("font"))
                font = value;
            else if (name.equalsIgnoreCase("style"))
                style = value;
            else if (name.equalsIgnoreCase("textColor"))
                textColor = new Color(Integer.parseInt(value, 16));
            else if (name.equalsIgnoreCase("bgColor"))
                bgColor = new Color(Integer.parseInt(value, 16));
            else if (name.equalsIgnoreCase("emboss"))
                emboss = value.equalsIgnoreCase("true");
            else if (name.equalsIgnoreCase("enter"))
                enter = value;
            else if (name.equalsIgnoreCase("exit"))
                exit = value;
            else if (name.equalsIgnoreCase("pause"))
                pause = Math.max(0, Math.min(3600, Integer.parseInt(value)));
        } catch (NumberFormatException e) {
            // The default stays.
        }
    }

    // "text {name=value} {name=value}": the text and what it changes from base.
    static Tramellemessage parse(String entry, Tramellemessage base) {
        Tramellemessage m = base.copy();
        int brace = entry.indexOf('{');
        m.text = (brace < 0 ? entry : entry.substring(0, brace)).trim();
        while (brace >= 0) {
            int close = entry.indexOf('}', brace);
            if (close < 0)
                break;
            String pair = entry.substring(brace + 1, close);
            int equals = pair.indexOf('=');
            if (equals > 0)
                m.set(pair.substring(0, equals), pair.substring(equals + 1));
            brace = entry.indexOf('{', close);
        }
        return m;
    }

    Font awtFont() {
        String family = font.equalsIgnoreCase("Courier") ? "Monospaced" : "Serif";
        int s = Font.PLAIN;
        if (style.equalsIgnoreCase("Bold"))
            s = Font.BOLD;
        else if (style.equalsIgnoreCase("Italic"))
            s = Font.ITALIC;
        else if (style.equalsIgnoreCase("BoldItalic"))
            s = Font.BOLD | Font.ITALIC;
        return new Font(family, s, size);
    }

    // Draws the message in a box of width x height. animation: the keyword of the animation under
    // way; progress: 0 to 1; entering: whether the message comes in (else it goes out).
    void draw(Graphics g, int width, int height, String animation, double progress, boolean entering) {
        Graphics2D g2 = (Graphics2D) g.create();
        g2.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        g2.setColor(bgColor);
        g2.fillRect(0, 0, width, height);
        double shown = entering ? progress : 1 - progress;  // how much of the message shows
        double gone = 1 - shown;
        double dx = 0, dy = 0, scale = 1;
        String a = animation == null ? "none" : animation;
        if (a.equals("scrollLeft"))
            dx = entering ? gone * width : -gone * width;
        else if (a.equals("scrollRight"))
            dx = entering ? -gone * width : gone * width;
        else if (a.equals("scrollUp"))
            dy = entering ? gone * height : -gone * height;
        else if (a.equals("scrollDown"))
            dy = entering ? -gone * height : gone * height;
        else if (a.equals("wipeLeft"))
            g2.clipRect(entering ? (int) (width * gone) : 0, 0, (int) Math.ceil(width * shown), height);
        else if (a.equals("wipeRight"))
            g2.clipRect(entering ? 0 : (int) (width * gone), 0, (int) Math.ceil(width * shown), height);
        else if (a.equals("wipeUp"))
            g2.clipRect(0, entering ? (int) (height * gone) : 0, width, (int) Math.ceil(height * shown));
        else if (a.equals("wipeDown"))
            g2.clipRect(0, entering ? 0 : (int) (height * gone), width, (int) Math.ceil(height * shown));
        else if (a.equals("zoomIn") || a.equals("zoomOut")) {
            // Small to full size, or from a large size down to full size, and the way back; a
            // message that is large while out of place fades with it, so that it is gone at the end.
            boolean growing = a.equals("zoomIn") == entering;
            scale = growing ? Math.max(0.01, shown) : 1 + gone * 3;
            if (!growing)
                g2.setComposite(AlphaComposite.getInstance(AlphaComposite.SRC_OVER, (float) shown));
        }
        else if (a.equals("fade"))
            g2.setComposite(AlphaComposite.getInstance(AlphaComposite.SRC_OVER, (float) shown));
        g2.setFont(awtFont());
        FontMetrics metrics = g2.getFontMetrics();
        AffineTransform t = new AffineTransform();
        t.translate(width / 2.0 + dx, height / 2.0 + dy);
        t.scale(scale, scale);
        g2.transform(t);
        int x = -metrics.stringWidth(text) / 2;
        int y = (metrics.getAscent() - metrics.getDescent()) / 2;
        if (emboss) {
            g2.setColor(bgColor.brighter());
            g2.drawString(text, x - 1, y - 1);
            g2.setColor(bgColor.darker().darker());
            g2.drawString(text, x + 1, y + 1);
        }
        g2.setColor(textColor);
        g2.drawString(text, x, y);
        g2.dispose();
    }
}
